// The serialisable array of unsigned 32-bit values (record numbers, identifiers), in ascending
// order in mode 0, each written on four bytes; 0 outside the array.
#pragma once

#include "core/serial/CustomArray.h"
#include "core/base/ListesValeurs.h"
#include "core/serial/ParametreCardinal.h"

namespace qv {

class TArrayOfCardinal : public TArrayDe<Cardinal, TMethodesCardinal, TParametreCardinal> {
  QV_ARRAY(TArrayOfCardinal, Cardinal, TMethodesCardinal, TParametreCardinal)
 public:
  // The elements in order, in an array of exactly the count.
  void GetTableau(TCardinalDynArray& ATableau) const {
    ATableau.assign(FElements.begin(), FElements.begin() + FNombre);
  }
  // The storage becomes exactly these values (capacity and count), taken as they come; the
  // array is marked unsorted unless it is always sorted, whose caller passes values already in
  // its order.
  void AffecterTableau(TTableauOuvert<Cardinal> AValeurs) {
    FElements.assign(AValeurs.begin(), AValeurs.end());
    FNombre = static_cast<Integer>(FElements.size());
    if (!FToujoursTrie) MarquerNonTrie();
  }
};

}  // namespace qv
