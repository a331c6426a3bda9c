// The scalar state of a table that keeps values of its own beside the engine's (the numbers of
// built-in or default articles, a current profile): those values follow the table's transaction
// levels, so a rollback puts them back with the articles.
//
//   struct TEtatPropre { Cardinal FNumeroParDefaut = 0; };
//   using TEtat = TEtatTablePropre<TEtatPropre>;
//   std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
//   void SauverEtat(TEtatXi& E) const override { TEtat::Sauver(*this, E, {FNumeroParDefaut}); }
//   void CopierEtat(const TEtatXi& S) override { FNumeroParDefaut = TEtat::Copier(*this, S).FNumeroParDefaut; }
//
// and each setter of such a value calls ChangerEtatPropre, which opens the pending level first.
#pragma once

#include <memory>
#include <utility>

#include "tables/XiCS.h"

namespace qv {

// The engine's state (of the engine's own type, made by the engine) is kept inside, and its
// common fields are copied into this one, which the table's transaction levels read.
template <class TPropre>
struct TEtatTablePropre : TEtatXi {
  std::unique_ptr<TEtatXi> FMoteur;
  TPropre FPropre{};

  static std::unique_ptr<TEtatXi> Nouveau(const TXiClientServeur_& ATable) {
    auto L = std::make_unique<TEtatTablePropre>();
    L->FMoteur = ATable.TXiClientServeur_::NouvelEtat();
    return L;
  }
  static void Sauver(const TXiClientServeur_& ATable, TEtatXi& AEtat, TPropre APropre) {
    auto& L = static_cast<TEtatTablePropre&>(AEtat);
    ATable.TXiClientServeur_::SauverEtat(*L.FMoteur);
    L.FInfosTransaction = L.FMoteur->FInfosTransaction;
    L.FNbTransactionsEnAttente = L.FMoteur->FNbTransactionsEnAttente;
    L.FNbArticles = L.FMoteur->FNbArticles;
    L.FPropre = std::move(APropre);
  }
  // The engine's state put back; the table's own state, for the table to take what it keeps.
  static const TPropre& Copier(TXiClientServeur_& ATable, const TEtatXi& ASource) {
    const auto& L = static_cast<const TEtatTablePropre&>(ASource);
    ATable.TXiClientServeur_::CopierEtat(*L.FMoteur);
    return L.FPropre;
  }
};

// A value of the table's own state changes: the pending level opens first.
template <class V>
void ChangerEtatPropre(TXi_& ATable, V& AChamp, V AValeur) {
  if (AChamp == AValeur) return;
  ATable.OuvrirNiveauEnAttente();
  AChamp = AValeur;
}

}  // namespace qv
