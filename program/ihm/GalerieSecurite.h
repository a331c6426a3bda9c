// The gallery's page of the security settings page (its addresses tab and its connections tab,
// with the control panel) and of the users administration screen over a users base made for it.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PageSecurite(const TEcrireImage& AEcrire);

}  // namespace qv
