// The gallery's page of the main window's settings pages: the connected users (a relay with its
// clients, a base being received, a presence), the backups and archives (with and without a
// loaded base) and the connection settings, each over stand-in settings.
#pragma once

#include "program/ihm/GalerieControles.h"

namespace qv {

void PagePagesServeur(const TEcrireImage& AEcrire);

}  // namespace qv
