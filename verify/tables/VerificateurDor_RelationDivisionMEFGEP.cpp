/*
 * Deletes a link between a division and an MEF as soon as either reference is lost.
 */
#include "verify/tables/VerificateurDor_RelationDivisionMEFGEP.h"

#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDivisionMEFGEP_Base::CorrecteursReferences() const {
  // Static, so the span returned stays valid after the call.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDivision"),
      Supprime(u"NumeroMEF"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP)

}  // namespace qv
