// The countries, with the nationality word: name and nationality unique, code not.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypePays(C) \
  C(Cardinal, Ident)          \
  C(String, Code)             \
  C(String, Nom)              \
  C(String, Nationalite)
QV_ENREGISTREMENT(TypePays)

class TXiPays : public TXiClientServeur<TypePays> {
  QV_CLASSE(TXiPays)
 public:
  TXiPays();

  TIndexComparaison<TypePays>* FIndexNom;          // unique
  TIndexComparaison<TypePays>* FIndexCode;         // non-unique
  TIndexComparaison<TypePays>* FIndexNationalite;  // unique
};

}  // namespace qv
