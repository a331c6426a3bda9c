/*
 * Turns weightings into ratios, used both to sort them by value and to scale durations.
 */
#include "school/tables/teaching/TableDor_Ponderation.h"

#include <bit>

#include "core/objets/AttributsRTTI.h"

namespace qv {

TXiPonderation::TXiPonderation() : FPonderationsProtegees(new TEnsembleNumerosArticles(this)) {
  FIndexValeur = CreerIndexAvecComparaison(false, [](const TypePonderation& A, const TypePonderation& B, Integer) {
    const Double LA = ValeurPonderation(A), LB = ValeurPonderation(B);
    // Identical bits count as equal before any tolerance is applied, so even an infinite value
    // matches itself.
    if (std::bit_cast<uint64_t>(LA) == std::bit_cast<uint64_t>(LB)) return Integer{0};
    return ComparerReelsAvecTolerance(LA, LB, 1e-12);
  });
}

Double TXiPonderation::ValeurPonderation(const TypePonderation& APonderation) {
  return APonderation.Denominateur == 0 ? 0.0 : APonderation.Numerateur / APonderation.Denominateur;
}

Double TXiPonderation::CoefficientDePonderation(Cardinal ANumero) const {
  const TArticle<TypePonderation>* LArticle = GetArticle(ANumero, gaNil);
  // 1.0 is the neutral factor, which is how AppliquerPonderation leaves a duration unchanged for a
  // missing weighting.
  return LArticle ? ValeurPonderation(LArticle->FContenu) : 1.0;
}

}  // namespace qv
