/*
 * Declares the teacher as the sole reference to verify in a generic family, with the deleting
 * corrector, and ties the verifier to its table.
 */
#include "verify/tables/VerificateurDor_FamilleGenerique.h"

#include "school/tables/assessment/TableDor_FamilleGenerique.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurFamilleGenerique_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroProfesseur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurFamilleGenerique, TXiFamilleGenerique)

}  // namespace qv
