// Runs an action when the scope ends, whatever happens (Pascal's try..finally).
//
//     TAuFinal Fin([&] { RetirerEtat(EB_Lecture); });
#pragma once

#include <utility>

namespace qv {

template <class F>
class TAuFinal {
 public:
  explicit TAuFinal(F AAction) : FAction(std::move(AAction)) {}
  ~TAuFinal() { FAction(); }
  TAuFinal(const TAuFinal&) = delete;
  TAuFinal& operator=(const TAuFinal&) = delete;

 private:
  F FAction;
};

}  // namespace qv
