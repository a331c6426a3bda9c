// The sites (campuses) of the school: the built-in principal site and the users' own. Every site
// is modifiable; only the principal site's deletion is refused.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"
#include "school/tables/core/XiNumeroPropre.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

#define QV_CHAMPS_TypeSite(C)                   \
  C(Cardinal, Ident)                            \
  C(TypeOrigineCreationSite, OrigineCreation)   \
  C(String, Nom)                                \
  C(Integer, Couleur)
QV_ENREGISTREMENT(TypeSite)

class TXiSite_Base : public TXiOriginePredefinie<TypeSite> {
  QV_CLASSE(TXiSite_Base)
 public:
  TXiSite_Base();

  // 1: unique (Nom); 2: the built-in origin (FIndexOrigine).
  TIndexComparaison<TypeSite>* FIndexNom;
};

class TXiSite : public TXiAvecNumeroPropre<TXiSite_Base> {
  QV_CLASSE(TXiSite)
 public:
  TXiSite() = default;

  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroSitePrincipal(); }

  // Set by the built-in-articles manager; 0 while absent. A rollback puts it back.
  Cardinal NumeroSitePrincipal() const noexcept { return NumeroPropre(); }
  void SetNumeroSitePrincipal(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
