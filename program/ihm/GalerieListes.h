// The gallery's pages of the skinned list, the selection window, the title bullets and the
// bevelled panel (written through the gallery's writer).
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

// A skinned list with both bars, its counters, two sort cursors, level buttons and the free
// zone; a selection window with ticks, the header tick, a check-box decoration and "Nouveau";
// title bullets; a bevelled panel.
void PageListesSkin(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);

}  // namespace qv
