// What the base file keeps and the clients never get: a stored table whose records hold a
// secret registers, under its datum name, the routine that clears that secret in one of its
// stored records. A modification command of such a table sent over the network carries a copy
// of its article so cleared; the command's own bytes, which the base file gets, are unchanged.
#pragma once

#include "core/base/Types.h"

namespace qv {

using TMasquePourClients = void (*)(void* AEnregistrementNet);

// Registered once per datum name, before any base is opened (a unit's static initialisation).
void EnregistrerMasquePourClients(const String& ANomDonnee, TMasquePourClients AMasque);
// The routine registered under that datum name; null when none.
TMasquePourClients MasquePourClients(StringView ANomDonnee);

}  // namespace qv
