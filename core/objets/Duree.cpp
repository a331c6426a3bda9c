#include "core/objets/Duree.h"

#include <cmath>
#include <cstring>

#include "core/objets/Mathematique.h"

namespace qv {

namespace {
constexpr Double ToleranceDurees = 1E-12;
using M = TMethodesMathematique;
}  // namespace

TypeDuree TypeDuree::CreerDepuisUnites(Integer AUnitesParJour, Integer ANombre) {
  return TypeDuree{static_cast<Double>(ANombre) / AUnitesParJour};
}

TypeDuree TypeDuree::CreerDepuisUnites(Integer AUnitesParJour, Double ANombre) {
  return TypeDuree{ANombre / AUnitesParJour};
}

Integer TypeDuree::EnNombreUnites(Integer AUnitesParJour) const {
  return M::ReelEnEntier(FValeur * AUnitesParJour, ArrondiAuPlusProche);
}

Boolean TypeDuree::EstInfinie() const { return std::isinf(FValeur); }

Boolean TypeDuree::EstIndefinie() const { return std::isnan(FValeur); }

Integer TypeDuree::Comparer(const TypeDuree& AAutre) const {
  return ComparerReelsAvecTolerance(FValeur, AAutre.FValeur, ToleranceDurees);
}

Integer TypeDuree::ComparerReel(Double AJours) const {
  return ComparerReelsAvecTolerance(FValeur, AJours, ToleranceDurees);
}

Integer Div(TypeDuree A, TypeDuree B) {
  if (B.FValeur == 0.0) return M::CPlusInfini32;
  return M::PartieEntiere(A.FValeur / B.FValeur);
}

Integer ComparerDurees(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(Double)) == 0) return 0;
  return static_cast<const TypeDuree*>(A)->Comparer(*static_cast<const TypeDuree*>(B));
}

const TComparerDuree& TComparerDuree::Instance() {
  static const TComparerDuree& LInstance = *new TComparerDuree;  // never destroyed: usable by finalisers
  return LInstance;
}

// Quarter-minutes (5760 a day) to quarters of a hundredth of an hour (9600 a day), by blocks of
// 3 minutes: each block of 12 quarter-minutes becomes 20 quarter-hundredths (5 hundredths).
TypeDuree EnCentiemesDHeure(TypeDuree ADuree) {
  if (ADuree.EstIndefinie() || std::fabs(ADuree.FValeur) > 2147483647.0 / 5760) return ADuree;
  const Double C = ADuree.FValeur * 5760;
  const Integer K = M::PartieEntiere(C / 12);
  const Double E = C - 12.0 * K;
  Double F;
  if (E < 3) F = E;
  else if (E < 4) F = 5 * E - 12;
  else if (E < 8) F = E + 4;
  else if (E < 9) F = 5 * E - 28;
  else F = E + 8;
  return TypeDuree{(20.0 * K + F) / 9600};
}

TypeDuree DepuisCentiemesDHeure(TypeDuree ADuree) {
  if (ADuree.EstIndefinie() || std::fabs(ADuree.FValeur) > 2147483647.0 / 9600) return ADuree;
  const Double C = ADuree.FValeur * 9600;
  const Integer K = M::PartieEntiere(C / 20);
  const Double E = C - 20.0 * K;
  Double G;
  if (E < 3) G = E;
  else if (E < 8) G = (E + 12) / 5;
  else if (E < 12) G = E - 4;
  else if (E < 17) G = (E + 28) / 5;
  else G = E - 8;
  return TypeDuree{(12.0 * K + G) / 5760};
}

Integer EnNombreCentiemes(TypeDuree ADuree) { return EnCentiemesDHeure(ADuree).EnNombreUnites(2400); }

Boolean DelaiRespecte(Cardinal ATickCourant, Cardinal ATickDebut, Cardinal ADelai) {
  return ADelai == 0 || ADelai >= static_cast<Cardinal>(ATickCourant - ATickDebut);
}

}  // namespace qv
