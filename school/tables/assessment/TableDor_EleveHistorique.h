// The former students: the identity of a deleted student whose history survives him, found again
// by surname, first name and birth date (unique together) when the same student is created again.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeEleveHistorique(C) \
  C(Cardinal, Ident)                     \
  C(String, Nom)                         \
  C(String, Prenom)                      \
  C(TDateTime, DateDeNaissance)          \
  C(String, NumeroNational)
QV_ENREGISTREMENT(TypeEleveHistorique)

class TXiEleveHistorique : public TXiClientServeur<TypeEleveHistorique> {
  QV_CLASSE(TXiEleveHistorique)
 public:
  TXiEleveHistorique();

  // The former student with exactly these three values, 0 when none.
  Cardinal GetNumeroEleveHistorique(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance) const;

  TIndexComparaison<TypeEleveHistorique>* FIndex1;  // Nom, Prenom, DateDeNaissance; unique
};

}  // namespace qv
