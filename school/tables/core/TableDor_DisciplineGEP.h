// The disciplines imported from the national exports: a code (Nom), unique, and a label.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeDisciplineGEP(C) \
  C(Cardinal, Ident)                   \
  C(String, Nom)                       \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeDisciplineGEP)

class TXiDisciplineGEP_Base : public TXiClientServeur<TypeDisciplineGEP> {
  QV_CLASSE(TXiDisciplineGEP_Base)
 public:
  TXiDisciplineGEP_Base();

  TIndexComparaison<TypeDisciplineGEP>* FIndexNom;  // unique
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
  QV_CLASSE(TXiDisciplineGEP)
 public:
  TXiDisciplineGEP() = default;
};

}  // namespace qv
