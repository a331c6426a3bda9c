// The gallery's page of the printed pages' drawing routines, the list columns' painters, the
// value-entry dialog, the developer options form and the assertion dialog.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PageOutils(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);

}  // namespace qv
