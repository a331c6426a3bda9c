// The gallery's page of the administration's screens: the initial password, the automatic import's
// settings, the update check's window in both modes, the build assistant, the cleaning screen,
// the connection settings, the messaging profiles and the print preview.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

class TFicheModale;

void PageEcrans(const TEcrireImage& AEcrire);
// A modal screen shown as ShowModal shows it, with the skin, photographed under that name, then
// hidden (the pages of other screens use it too).
void PhotoEcran(const TEcrireImage& AEcrire, const char* ANom, TFicheModale& AFiche);

}  // namespace qv
