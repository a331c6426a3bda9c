/*
 * Makes the lesson the reference whose loss deletes a record of this table, and registers the
 * verifier for TXiCahierDeTexte.
 */
#include "verify/tables/VerificateurDor_CahierDeTexte.h"

#include "school/tables/teaching/TableDor_CahierDeTexte.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCahierDeTexte_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCours"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurCahierDeTexte, TXiCahierDeTexte)

}  // namespace qv
