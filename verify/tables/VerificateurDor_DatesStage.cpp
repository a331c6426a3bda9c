/*
 * Names NumeroStage as the one reference whose loss deletes a TXiDatesStage row, in a static list
 * that outlives the returned span.
 */
#include "verify/tables/VerificateurDor_DatesStage.h"

#include "school/tables/life/TableDor_DatesStage.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDatesStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStage"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDatesStage, TXiDatesStage)

}  // namespace qv
