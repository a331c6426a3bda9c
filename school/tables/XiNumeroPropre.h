// A school table that keeps one article number of its own (its built-in main header, its empty
// kind, its default contract), set by the built-in-article managers of the stored base: the
// number follows the table's transaction levels (a rollback puts it back), and emptying the
// table resets it to 0.
//
//   class TXiContrat : public TXiAvecNumeroPropre<TXiContrat_Base> { ... };
#pragma once

#include <memory>

#include "core/base/Types.h"
#include "tables/EtatPropreXi.h"

namespace qv {

template <class TBase>
class TXiAvecNumeroPropre : public TBase {
 public:
  using TBase::TBase;

  std::unique_ptr<TEtatXi> NouvelEtat() const override { return TEtat::Nouveau(*this); }
  void SauverEtat(TEtatXi& AEtat) const override { TEtat::Sauver(*this, AEtat, {FNumeroPropre}); }
  void CopierEtat(const TEtatXi& ASource) override { FNumeroPropre = TEtat::Copier(*this, ASource).FNumero; }
  void Vider() override {
    TBase::Vider();
    FNumeroPropre = 0;
  }

 protected:
  Cardinal NumeroPropre() const noexcept { return FNumeroPropre; }
  void SetNumeroPropre(Cardinal ANumero) { ChangerEtatPropre(*this, FNumeroPropre, ANumero); }

 private:
  struct TEtatPropre {
    Cardinal FNumero = 0;
  };
  using TEtat = TEtatTablePropre<TEtatPropre>;

  Cardinal FNumeroPropre = 0;
};

}  // namespace qv
