// The gallery's pages of the administration window's menu bars (each with its file menu open),
// the restore screen and the window choosing how many recent bases are kept.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PageEcransMenus(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);

}  // namespace qv
