/*
 * Declares one deleting corrector, on NumeroClasse, so that a partition goes with its class, and
 * ties the verifier to TXiPartition.
 */
#include "verify/tables/VerificateurDor_Partition.h"

#include "school/tables/teaching/TableDor_Partition.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurPartition_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurPartition, TXiPartition)

}  // namespace qv
