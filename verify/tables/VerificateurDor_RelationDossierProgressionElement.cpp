/*
 * Deletes the link of an element to its progression file when either reference is lost.
 */
#include "verify/tables/VerificateurDor_RelationDossierProgressionElement.h"

#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDossierProgressionElement_Base::CorrecteursReferences() const {
  // Static storage keeps the entries alive for the caller, who receives a view and not a copy.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDossierProgression"),
      Supprime(u"NumeroElementCDT"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDossierProgressionElement, TXiRelationDossierProgressionElement)

}  // namespace qv
