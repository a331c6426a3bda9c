// The served base's load step of the progressions: on a base read below 20, whose progressions
// came with this version, every subject service gets its default progression, shared by its
// teachers (IServiceProgression.CreerParDefaut); a refusal is journalled and the load goes on.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TNetBaseClientServeurVLT;

// The step's work: the number of progressions created.
Integer CreerProgressionsParDefaut(TNetBaseClientServeurVLT& ABase);
// Installs it as ECS_ProgressionParDefaut.
void InstallerTraitementApresChargementProgressions();

}  // namespace qv
