// The exit regimes (code unique). The built-in default one, which every new student takes, can
// be neither changed nor deleted; the base's initial-articles manager gives its number.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/TableDor_ArticlePredefini.h"

namespace qv {

#define QV_CHAMPS_TypeRegimeSortie(C) \
  C(Cardinal, Ident)                  \
  C(String, Code)                     \
  C(String, Description)
QV_ENREGISTREMENT(TypeRegimeSortie)

class TXiRegimeSortie : public TXiAvecArticlePredefini<TypeRegimeSortie> {
  QV_CLASSE(TXiRegimeSortie)
 public:
  TXiRegimeSortie();

  // 0 at construction and after Vider.
  Cardinal GetNumeroRegimeSortieParDefaut() const noexcept { return NumeroArticlePredefini(); }
  void SetNumeroRegimeSortieParDefaut(Cardinal ANumero) { SetNumeroArticlePredefini(ANumero); }

  TIndexComparaison<TypeRegimeSortie>* FIndexCode;  // unique
};

}  // namespace qv
