// The school base's query objects as the assessment services reach them.
#pragma once

#include "core/base/Exception.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

// The school base's query object of class T; raises when the base has none.
template <class T>
const T& RequetesDor(TBaseXi* ABase) {
  const T* R = dynamic_cast<TBaseXiDor&>(*ABase).Requetes<T>();
  if (!R) throw Exception(u"Requêtes absentes de la base");
  return *R;
}

}  // namespace qv
