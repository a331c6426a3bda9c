// The insurance companies (name unique).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeCompagnieAssurance(C) \
  C(Cardinal, Ident)                        \
  C(String, Nom)
QV_ENREGISTREMENT(TypeCompagnieAssurance)

class TXiCompagnieAssurance : public TXiClientServeur<TypeCompagnieAssurance> {
  QV_CLASSE(TXiCompagnieAssurance)
 public:
  TXiCompagnieAssurance();

  TIndexComparaison<TypeCompagnieAssurance>* FIndexNom;  // unique
};

}  // namespace qv
