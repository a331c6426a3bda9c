/*
 * Holds the one repair rule of the internship sessions: a row whose NumeroTypeDeStage leads
 * nowhere is deleted, not given a default.
 */
#include "verify/tables/VerificateurDor_SessionDeStage.h"

#include "school/tables/life/TableDor_SessionDeStage.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSessionDeStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroTypeDeStage"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSessionDeStage, TXiSessionDeStage)

}  // namespace qv
