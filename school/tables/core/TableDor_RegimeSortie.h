// The exit regimes (code unique). The built-in default one, which every new student takes, can
// be neither changed nor deleted; the base's initial-articles manager gives its number.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeRegimeSortie(C) \
  C(Cardinal, Ident)                  \
  C(String, Code)                     \
  C(String, Description)
QV_ENREGISTREMENT(TypeRegimeSortie)

class TXiRegimeSortie_Base : public TXiClientServeur<TypeRegimeSortie> {
  QV_CLASSE(TXiRegimeSortie_Base)
 public:
  TXiRegimeSortie_Base();

  TIndexComparaison<TypeRegimeSortie>* FIndexCode;  // unique
};

class TXiRegimeSortie : public TXiAvecNumeroPropre<TXiRegimeSortie_Base> {
  QV_CLASSE(TXiRegimeSortie)
 public:
  using TXiAvecNumeroPropre<TXiRegimeSortie_Base>::TXiAvecNumeroPropre;

  // 0 at construction and after Vider.
  Cardinal NumeroRegimeSortieParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroRegimeSortieParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  // False for the default exit regime, true otherwise.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }
};

}  // namespace qv
