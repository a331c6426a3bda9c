// The serialisable array of record numbers passed to and returned by services and tables. Two
// forms are in use: duplicates allowed and not sorted (the order of addition), and always
// sorted without duplicates.
#pragma once

#include "core/serial/ArrayOfCardinal.h"

namespace qv {

class TArrayOfNumero : public TArrayOfCardinal {
  QV_CLASSE(TArrayOfNumero)
 public:
  // No slot, growth by 100, then the two options.
  explicit TArrayOfNumero(bool ALiberationAutomatique = false, Boolean ADoublonsAutorises = true,
                          Boolean AToujoursTrie = false)
      : TArrayOfCardinal(ALiberationAutomatique, 0, 100) {
    SetDoublonsAutorises(ADoublonsAutorises);
    SetToujoursTrie(AToujoursTrie);
  }
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    return DeclarerMetaInfoClasseArray(Classe(), &TMethodesCardinal::DeclarerMetaInfo);
  }
};

}  // namespace qv
