// The scalar state of a table with values of its own that follow its transaction levels (a
// built-in article's number, protected sets, current choices): the engine's state (of the
// engine's own type, made by the engine) is kept inside, and its common fields are copied into
// this one, which the table's transaction levels read. The table's NouvelEtat, SauverEtat and
// CopierEtat call Nouveau, Sauver and Copier; a setter of such a value goes through ChangerEtat.
//
//   std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
//   void SauverEtat(TEtatXi& E) const override { TEtat::Sauver(*this, E, {FNumeroPredefini}); }
#pragma once

#include <memory>
#include <utility>

#include "tables/XiCS.h"

namespace qv {
namespace detail_xi {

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

// A value of the table's own state that follows its transaction levels: the pending level
// opens before it changes.
template <class V>
void ChangerEtat(TXi_& ATable, V& AChamp, V AValeur) {
  if (AChamp == AValeur) return;
  ATable.OuvrirNiveauEnAttente();
  AChamp = AValeur;
}

}  // namespace detail_xi
}  // namespace qv
