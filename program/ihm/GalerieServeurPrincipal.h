// The gallery's pages of the server's main window (its home page, without a base and the server
// stopped) and of the administrator's login dialog.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PageServeurPrincipal(const TEcrireImage& AEcrire);

}  // namespace qv
