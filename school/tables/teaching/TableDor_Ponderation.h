// The hour weightings: a ratio Numerateur / Denominateur applied to a course's duration (0 when
// the denominator is 0). The main weighting (a new course's) is neither modifiable nor
// deletable; the other built-in ones are protected from deletion only. The record and
// TXiPonderation_Base with its index come from TableDor_Ponderation.schema.
#pragma once

#include "school/tables/teaching/TableDor_Ponderation.schema.h"
#include "core/objets/Duree.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiPonderation : public TXiAvecNumeroPropre<TXiPonderation_Base> {
  QV_CLASSE(TXiPonderation)
 public:
  TXiPonderation();

  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroPonderationPrincipale(); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero) && !EstPonderationProtegee(ANumero); }

  // Numerateur / Denominateur; 0 when the denominator is 0.
  static Double ValeurPonderation(const TypePonderation& APonderation);
  // The weighting's value; 1.0 when it does not exist (for 0 too).
  Double CoefficientDePonderation(Cardinal ANumero) const;
  // The duration times the weighting's value; unchanged when the weighting does not exist.
  TypeDuree AppliquerPonderation(TypeDuree ADuree, Cardinal ANumero) const {
    return ADuree * CoefficientDePonderation(ANumero);
  }

  // Set by the built-in-articles manager; 0 while absent. A rollback puts them back.
  Cardinal NumeroPonderationPrincipale() const noexcept { return NumeroPropre(); }
  void SetNumeroPonderationPrincipale(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  void AjouterPonderationProtegee(Cardinal ANumero) { FPonderationsProtegees->Add(ANumero); }
  bool EstPonderationProtegee(Cardinal ANumero) const { return FPonderationsProtegees->Contains(ANumero); }

  // 2: every weighting by value, ascending; values within a relative 1e-12 sort together.
  TIndexComparaison<TypePonderation>* FIndexValeur;

 private:
  // Owned by the table (freed with it); emptied with it, a deleted article's number leaves it.
  TEnsembleNumerosArticles* FPonderationsProtegees;
};

}  // namespace qv
