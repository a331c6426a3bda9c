/*
 * Names the teacher as the one reference whose loss deletes a record of this table, and registers
 * the verifier for TXiBasesProfesseurs.
 */
#include "verify/tables/VerificateurDor_BasesProfesseurs.h"

#include "school/tables/assessment/TableDor_BasesProfesseurs.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurBasesProfesseurs_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurBasesProfesseurs, TXiBasesProfesseurs)

}  // namespace qv
