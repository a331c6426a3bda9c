#include "core/Initialisation.h"

#include "core/OptionsCommunProduits.h"
#include "core/OptionsLibrairies.h"

namespace qv {

void InitialiserCore() {
  static bool LFait = false;
  if (LFait) return;
  LFait = true;
  // Developer options: defaults, then the option files found in the option folder.
  InitialiserOptionsLibrairies();
  InitialiserOptionsCommunProduits();
}

}  // namespace qv
