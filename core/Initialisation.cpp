#include "core/Initialisation.h"

namespace qv {

void InitialiserCore() {
  static bool LFait = false;
  if (LFait) return;
  LFait = true;
}

}  // namespace qv
