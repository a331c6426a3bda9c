#include "admin/PileActions.h"

#include <exception>

namespace qv {

void TPileActions::Empiler(std::unique_ptr<TAction> AAction) {
  if (AAction) FActions.push_back(std::move(AAction));
}

std::unique_ptr<TAction> TPileActions::Depiler() {
  if (FActions.empty()) return nullptr;
  std::unique_ptr<TAction> R = std::move(FActions.back());
  FActions.pop_back();
  return R;
}

void TPileActions::Defaire() {
  std::exception_ptr Premiere;
  while (std::unique_ptr<TAction> Action = Depiler()) {
    try {
      Action->Defaire();
    } catch (...) {
      if (!Premiere) Premiere = std::current_exception();
    }
  }
  if (Premiere) std::rethrow_exception(Premiere);
}

}  // namespace qv
