// A school table that keeps the number of one built-in article (the empty subject, the default
// exit regime): 0 at construction and after Vider, set by the base's initial-articles manager
// once it has found or created the article. The number follows the table's transaction levels
// (CopierEtat takes it back on a rollback). The built-in article is neither modifiable nor
// deletable.
#pragma once

#include "tables/EtatTablePropre.h"
#include "tables/Xi.h"

namespace qv {

template <class T>
class TXiAvecArticlePredefini : public TXiClientServeur<T> {
 public:
  using TXiClientServeur<T>::TXiClientServeur;

  Cardinal NumeroArticlePredefini() const noexcept { return FNumeroPredefini; }
  void SetNumeroArticlePredefini(Cardinal ANumero) { detail_xi::ChangerEtat(*this, FNumeroPredefini, ANumero); }

  // False for the built-in article's number, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != FNumeroPredefini; }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != FNumeroPredefini; }

  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, FNumeroPredefini); }
  void CopierEtat(const TEtatXi& ASource) override { FNumeroPredefini = TEtat::Copier(*this, ASource); }
  void Vider() override {
    TXiClientServeur<T>::Vider();
    FNumeroPredefini = 0;
  }

 private:
  using TEtat = detail_xi::TEtatTablePropre<Cardinal>;
  Cardinal FNumeroPredefini = 0;
};

}  // namespace qv
