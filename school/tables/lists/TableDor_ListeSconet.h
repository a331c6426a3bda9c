// What the student reference lists that carry a national code share: a unique long label and
// an index on the national student system's code.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

template <class T>
class TXiListeSconet : public TXiClientServeur<T> {
 public:
  TXiListeSconet() {
    FIndexLibelleLong = this->CreerIndex(true, {u"LibelleLong"});
    FIndexCodeSconet = this->CreerIndex(false, {u"CodeSconet"});
  }

  // The article with that long label; 0 when none.
  Cardinal ChercherParLibelleLong(const String& ALibelleLong) const {
    return this->NumeroDeChamp(FIndexLibelleLong, &T::LibelleLong, ALibelleLong);
  }

  TIndexComparaison<T>* FIndexLibelleLong;  // unique
  TIndexComparaison<T>* FIndexCodeSconet;
};

}  // namespace qv
