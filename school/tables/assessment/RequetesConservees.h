// The query objects that have no operation of their own: each keeps the tables and query objects
// it is built with (none owned), as the school base creates it, and reads nothing yet.
#pragma once

#include <tuple>

#include "tables/BaseXi.h"

namespace qv {

template <class TBase, class... T>
class TRequetesConservees : public TBase {
 public:
  explicit TRequetesConservees(T*... AObjets) : FObjets(AObjets...) {}

 protected:
  std::tuple<T*...> FObjets;
};

}  // namespace qv
