// A display-query object that only keeps the tables and query objects it is given, for the
// callers that reach them through it; it owns none of them.
//
//   QV_REQUETES_VISU_CONSERVE(TRequetesVisuDepartement, TXiDepartement)
//   Base.Requetes<TRequetesVisuDepartement>()->Objet<TXiDepartement>();
#pragma once

#include <tuple>

#include "tables/BaseXi.h"

namespace qv {

template <class... TObjets>
class TRequetesVisuConserve : public TRequetesVisu {
 public:
  explicit TRequetesVisuConserve(TObjets*... AObjets) : FObjets(AObjets...) {}

  // The object of that class it was given.
  template <class T>
  T* Objet() const noexcept {
    return std::get<T*>(FObjets);
  }

 private:
  std::tuple<TObjets*...> FObjets;
};

// The class C keeping objects of the classes listed after it.
#define QV_REQUETES_VISU_CONSERVE(C, ...)               \
  class C : public TRequetesVisuConserve<__VA_ARGS__> { \
   public:                                              \
    using TRequetesVisuConserve::TRequetesVisuConserve; \
  };

}  // namespace qv
