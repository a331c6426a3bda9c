// The statistics codes of the imported MEFs (code unique).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeMEFStat4GEP(C) \
  C(Cardinal, Ident)                 \
  C(String, Code)                    \
  C(Boolean, IndemnitePP)
QV_ENREGISTREMENT(TypeMEFStat4GEP)

class TXiMEFStat4GEP : public TXiClientServeur<TypeMEFStat4GEP> {
  QV_CLASSE(TXiMEFStat4GEP)
 public:
  TXiMEFStat4GEP();

  // True, with its number, when a code of that value exists; false and 0 otherwise.
  bool ChercherParCode(const String& ACode, Cardinal& ANumero) const;

  TIndexComparaison<TypeMEFStat4GEP>* FIndexCode;  // unique
};

}  // namespace qv
