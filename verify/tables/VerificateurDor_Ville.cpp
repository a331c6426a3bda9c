/*
 * Gives the towns' verifier its single reference row: a lost department is set to 0 and the town
 * stays.
 */
#include "verify/tables/VerificateurDor_Ville.h"

#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurVille_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroDepartement"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurVille, TXiVille)

}  // namespace qv
