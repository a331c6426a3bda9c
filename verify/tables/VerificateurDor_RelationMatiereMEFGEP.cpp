/*
 * Declares that a link between a national subject and a MEF is deleted when either of its two
 * references is lost; it adds no other check.
 */
#include "verify/tables/VerificateurDor_RelationMatiereMEFGEP.h"

#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMatiereMEFGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMatiereGEP"),
      Supprime(u"NumeroMEFGEP"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP)

}  // namespace qv
