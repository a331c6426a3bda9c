// Instance slots: how many copies of a program run on one computer. A slot is a named lock file
// held open and locked (flock) by the process that took it, until it releases its slots or ends;
// any user's process sees the name as held meanwhile.
#pragma once

#include "core/base/Types.h"

namespace qv {

// Takes the slot of that name (characters that cannot be in a file name become "_"): true when
// this process now holds it, or when its file cannot be opened for another reason than a
// refused access; false when another process holds it or the access is refused.
bool PrendreVerrouInstance(const String& ANom);
// The lock files of the instance slots: QV_DOSSIER_VERROUS, else /run/lock when it can be
// written, else the temporary folder.
String DossierVerrousInstances();
// Releases the slots this process holds and removes their lock files (the application does so
// at its end; a slot is otherwise held until the process ends).
void LibererVerrousInstances();

}  // namespace qv
