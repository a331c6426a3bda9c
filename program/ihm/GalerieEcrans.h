// The gallery's page of the administration's screens: the initial password, the update check's
// window in both modes, the build assistant, the cleaning screen, the connection settings and
// the messaging profiles.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PageEcrans(const TEcrireImage& AEcrire);

}  // namespace qv
