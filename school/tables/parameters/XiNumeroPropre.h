// A school table that keeps article numbers of its own (its built-in main header, its empty
// kind, its default contract, its built-in alternations), set by the built-in-article managers
// of the stored base: the numbers follow the table's transaction levels (a rollback puts them
// back), and emptying the table resets them to 0.
//
//   class TXiContrat : public TXiAvecNumeroPropre<TXiContrat_Base> { ... };
//   class TXiModalite : public TXiAvecNumerosPropres<TXiModalite_Base, 2> { ... };
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "core/base/Types.h"
#include "core/base/Verification.h"
#include "tables/EtatPropreXi.h"

namespace qv {

template <class TBase, size_t N>
class TXiAvecNumerosPropres : public TBase {
 public:
  using TBase::TBase;
  using TNumerosPropres = std::array<Cardinal, N>;

  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FNumerosPropres); }
  void CopierEtat(const TEtatXi& ASource) override { FNumerosPropres = TEtat::Copier(*this, ASource); }
  void Vider() override {
    TBase::Vider();
    FNumerosPropres = {};
  }

 protected:
  const TNumerosPropres& NumerosPropres() const noexcept { return FNumerosPropres; }
  Cardinal NumeroPropre(size_t AIndice) const noexcept {
    QV_DCHECK(AIndice < N);
    return FNumerosPropres[AIndice];
  }
  void SetNumeroPropre(size_t AIndice, Cardinal ANumero) {
    QV_DCHECK(AIndice < N);
    TNumerosPropres LNumeros = FNumerosPropres;
    LNumeros[AIndice] = ANumero;
    ChangerEtatPropre(*this, FNumerosPropres, LNumeros);
  }
  // One of the numbers, and not 0.
  bool EstNumeroPropre(Cardinal ANumero) const noexcept {
    if (ANumero == 0) return false;
    for (Cardinal L : FNumerosPropres)
      if (L == ANumero) return true;
    return false;
  }

 private:
  using TEtat = TEtatTablePropre<TNumerosPropres>;

  TNumerosPropres FNumerosPropres{};
};

// The one-number form.
template <class TBase>
class TXiAvecNumeroPropre : public TXiAvecNumerosPropres<TBase, 1> {
 public:
  using TXiAvecNumerosPropres<TBase, 1>::TXiAvecNumerosPropres;

 protected:
  Cardinal NumeroPropre() const noexcept { return TXiAvecNumerosPropres<TBase, 1>::NumeroPropre(0); }
  void SetNumeroPropre(Cardinal ANumero) { TXiAvecNumerosPropres<TBase, 1>::SetNumeroPropre(0, ANumero); }
};

// The same for a table whose article of that number (its built-in empty article) is neither
// modifiable nor deletable.
template <class TBase>
class TXiAvecArticlePropreProtege : public TXiAvecNumeroPropre<TBase> {
 public:
  using TXiAvecNumeroPropre<TBase>::TXiAvecNumeroPropre;

  bool EstModifiable(Cardinal ANumero) override { return ANumero != this->NumeroPropre(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != this->NumeroPropre(); }
};

}  // namespace qv
