// The scalar state of a table that keeps values of its own beside the engine's (the numbers of
// its built-in articles, a current profile...), so that a transaction level saves them and a
// rollback puts them back. The table overrides NouvelEtat, SauverEtat and CopierEtat with
// TEtatPropreXi<TPropre>, and changes such a value through ChangerEtatPropre; its Vider resets
// what it resets. A table that keeps its value whole across a rollback and resets it to the
// empty value on Vider derives from TXiAvecEtatPropre, which does all of it:
//
//   class TXiNiveau : public TXiAvecEtatPropre<TXiClientServeur<TypeNiveau>, std::array<Cardinal, 7>> { ... };
//   ChangerPropre(LNumeros);   // in a setter
#pragma once

#include <memory>
#include <utility>

#include "tables/XiCS.h"

namespace qv {

// The engine's state (of the engine's own type, made by the engine) is kept inside, and its
// common fields are copied into this one, which the table's transaction levels read.
template <class TPropre>
struct TEtatPropreXi : TEtatXi {
  std::unique_ptr<TEtatXi> FMoteur;
  TPropre FPropre{};

  static std::unique_ptr<TEtatXi> Nouveau(const TXiClientServeur_& ATable) {
    auto L = std::make_unique<TEtatPropreXi>();
    L->FMoteur = ATable.TXiClientServeur_::NouvelEtat();
    return L;
  }
  static void Sauver(const TXiClientServeur_& ATable, TEtatXi& AEtat, TPropre APropre) {
    auto& L = static_cast<TEtatPropreXi&>(AEtat);
    ATable.TXiClientServeur_::SauverEtat(*L.FMoteur);
    L.FInfosTransaction = L.FMoteur->FInfosTransaction;
    L.FNbTransactionsEnAttente = L.FMoteur->FNbTransactionsEnAttente;
    L.FNbArticles = L.FMoteur->FNbArticles;
    L.FPropre = std::move(APropre);
  }
  // The engine's state put back; the table's own state, for the table to take what it keeps.
  static const TPropre& Copier(TXiClientServeur_& ATable, const TEtatXi& ASource) {
    const auto& L = static_cast<const TEtatPropreXi&>(ASource);
    ATable.TXiClientServeur_::CopierEtat(*L.FMoteur);
    return L.FPropre;
  }
};

// A value of the table's own state that follows its transaction levels: the pending level
// opens before it changes.
template <class V>
void ChangerEtatPropre(TXi_& ATable, V& AChamp, V AValeur) {
  if (AChamp == AValeur) return;
  ATable.OuvrirNiveauEnAttente();
  AChamp = std::move(AValeur);
}

// The table TBase with the value FPropre of its own, saved by each transaction level, put back
// by a rollback and reset to TPropre{} by Vider.
template <class TBase, class TPropre>
class TXiAvecEtatPropre : public TBase {
 public:
  using TBase::TBase;

  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FPropre); }
  void CopierEtat(const TEtatXi& ASource) override { FPropre = TEtat::Copier(*this, ASource); }
  void Vider() override {
    TBase::Vider();
    FPropre = TPropre{};
  }

 protected:
  // The pending level opens before the value changes.
  void ChangerPropre(TPropre AValeur) { ChangerEtatPropre(*this, FPropre, std::move(AValeur)); }

  TPropre FPropre{};

 private:
  using TEtat = TEtatPropreXi<TPropre>;
};

}  // namespace qv
