#include "core/Initialisation.h"

#include "core/HooksTraduction.h"

namespace qv {

void InitialiserCore() {
  static bool LFait = false;
  if (LFait) return;
  LFait = true;
  // From here on every resource string is looked up in the translation dictionary.
  InitialiserHooksTraduction();
}

}  // namespace qv
