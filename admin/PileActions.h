// The undo stack of a multi-step file operation: each step that changed something pushes the
// action that undoes it; on failure the stack undoes them, the last pushed first; on success
// the stack is freed and the actions go without being undone.
#pragma once

#include <memory>
#include <vector>

namespace qv {

// An undoable step.
class TAction {
 public:
  TAction() = default;
  virtual ~TAction() = default;
  TAction(const TAction&) = delete;
  TAction& operator=(const TAction&) = delete;
  virtual void Defaire() = 0;
};

class TPileActions {
 public:
  TPileActions() = default;
  TPileActions(const TPileActions&) = delete;
  TPileActions& operator=(const TPileActions&) = delete;
  // The remaining actions are freed, not undone.
  ~TPileActions() = default;

  void Empiler(std::unique_ptr<TAction> AAction);
  // The last pushed action, taken off the stack; nil when the stack is empty.
  std::unique_ptr<TAction> Depiler();
  // Undoes and frees every action, the last pushed first. An action that raises is freed and
  // the others are still undone; the first exception goes on once the stack is empty.
  void Defaire();
  bool EstVide() const { return FActions.empty(); }

 private:
  std::vector<std::unique_ptr<TAction>> FActions;
};

}  // namespace qv
