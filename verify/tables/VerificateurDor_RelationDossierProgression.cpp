/*
 * Deletes a father-child link between progression files when either end is lost.
 */
#include "verify/tables/VerificateurDor_RelationDossierProgression.h"

#include "school/tables/timetable/TableDor_RelationDossierProgression.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationDossierProgression_Base::CorrecteursReferences() const {
  // Both fields are listed separately, so losing one end is enough.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroPere"),
      Supprime(u"NumeroFils"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationDossierProgression, TXiRelationDossierProgression)

}  // namespace qv
