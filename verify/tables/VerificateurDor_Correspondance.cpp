/*
 * Gives the correspondence table a single reference corrector, on IdentVLT, and ties
 * TVerificateurCorrespondance to TXiCorrespondance; it adds no article check.
 */
#include "verify/tables/VerificateurDor_Correspondance.h"

#include "school/tables/communication/TableDor_Correspondance.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurCorrespondance_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"IdentVLT"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurCorrespondance, TXiCorrespondance)

}  // namespace qv
