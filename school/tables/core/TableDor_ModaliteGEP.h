// The teaching modalities read from the national staff-and-timetable export, by their code.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeModaliteGEP(C) \
  C(Cardinal, Ident)                 \
  C(String, Code)                    \
  C(Boolean, CoEns)                  \
  C(Boolean, Traite)
QV_ENREGISTREMENT(TypeModaliteGEP)

class TXiModaliteGEP : public TXiClientServeur<TypeModaliteGEP> {
  QV_CLASSE(TXiModaliteGEP)
 public:
  TXiModaliteGEP();

  // The imported modality with that code; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const {
    return NumeroDeChamp(FIndexCode, &TypeModaliteGEP::Code, ACode);
  }

  // 1: unique (Code).
  TIndexComparaison<TypeModaliteGEP>* FIndexCode;
};

}  // namespace qv
