// A set carried as one Cardinal in change commands and parameter blocks.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// A set as the Cardinal of a change command: its bytes from the low one up, the others 0; and
// back, every bit of the set's bytes kept (a value written by a later version keeps the
// elements this one does not know).
template <EnumerationDeclaree E>
struct TMethodesEnsemble {
  static_assert(TEnsemble<E>::Taille <= 4, "a set of at most four bytes");
  static Cardinal EnsembleEnCardinal(const TEnsemble<E>& AEnsemble) {
    Cardinal R = 0;
    for (Integer I = 0; I < TEnsemble<E>::Taille; ++I) R |= static_cast<Cardinal>(AEnsemble.FOctets[I]) << (8 * I);
    return R;
  }
  static TEnsemble<E> CardinalEnEnsemble(Cardinal AValeur) {
    TEnsemble<E> R;
    for (Integer I = 0; I < TEnsemble<E>::Taille; ++I) R.FOctets[I] = static_cast<Byte>(AValeur >> (8 * I));
    return R;
  }
};

}  // namespace qv
