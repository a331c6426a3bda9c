/*
 * Ties each sub-family to the row its NumeroFamille names: when that row is gone the sub-family
 * goes too, with no fallback.
 */
#include "verify/tables/VerificateurDor_SousFamille.h"

#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSousFamille_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroFamille"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSousFamille, TXiSousFamille)

}  // namespace qv
