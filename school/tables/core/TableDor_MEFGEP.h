// The MEFs read by the national import (a pair of codes unique), with their statistics code.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiMEFStat4GEP;

#define QV_CHAMPS_TypeMEFGEP(C) \
  C(Cardinal, Ident)            \
  C(String, Matricule)          \
  C(String, Code)               \
  C(String, Code2)              \
  C(String, Libelle)            \
  C(String, LibelleLong)        \
  C(Cardinal, Effectif)         \
  C(Cardinal, NumeroMEFStat4)
QV_ENREGISTREMENT(TypeMEFGEP)

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
  QV_CLASSE(TXiMEFGEP_Base)
 public:
  explicit TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4);

  // NumeroMEFStat4 towards the statistics codes, 0 allowed.
  void DeclarerReferences() override;

  // The imported MEF with both codes; 0 when none.
  Cardinal ChercherParCodes(const String& ACode, const String& ACode2) const;
  TCardinalDynArray NumerosMEFGEPDeMEFStat4(Cardinal ANumeroMEFStat4) const;

  TIndexComparaison<TypeMEFGEP>* FIndexCodes;  // unique
  TIndexComparaison<TypeMEFGEP>* FIndexMEFStat4;

 protected:
  TXiMEFStat4GEP* FMEFStat4;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
  QV_CLASSE(TXiMEFGEP)
 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
};

}  // namespace qv
