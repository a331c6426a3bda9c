// Small questions of school life asked of the current base: the older dossiers' correction, the
// board regimes by their label, and the walk of the punishment natures.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

// The correction of the dossiers of a base read below 9.0.0.11, which the dossiers' tables
// install; none by default.
using TCorrectionDossiers = std::function<void()>;
void InstallerCorrectionDossiersAvant9_0_0_11(TCorrectionDossiers ACorrection);
// The installed correction run when the current base's version (or the version a load read,
// AVersionLue) is below 9.0.0.11; true when it ran.
bool CorrigerDossiersAvant9_0_0_11();
bool CorrigerDossiersAvant9_0_0_11(const TypeVersion& AVersionLue);

// The regime of that long label made current; false (cursor left) when none has it.
bool RegimeDeLibelleExiste(const String& ALibelle);
// The number of the regime of that long label, 0 when none; the cursor is not moved.
Cardinal NumeroRegimeDeLibelle(const String& ALibelle);
// The current regime's long label; empty without one, or, with ASansInterne, when its first seven
// characters upper-cased read "INTERNE".
String LibelleRegimeCourant(bool ASansInterne);

// Each punishment nature made current in ident order until ARappel answers true (then true); the
// cursor put back after.
bool ParcourirNaturesPunition(const std::function<bool()>& ARappel);

}  // namespace qv
