// What the base file keeps and the clients never get: a stored table whose records hold a
// secret registers, under its datum name, the routine that clears that secret in one of its
// stored records. A modification command of such a table sent over the network carries a copy
// of its article so cleared; the command's own bytes, which the base file gets, are unchanged.
#pragma once

#include "core/base/Types.h"

namespace qv {

using TMasquePourClients = void (*)(void* AEnregistrementNet);

// Registered under a datum name before a base holds a stored table of that name (by the
// instantiator of its layout); registered again, the same routine replaces itself.
void EnregistrerMasquePourClients(const String& ANomDonnee, TMasquePourClients AMasque);
// The routine registered under that datum name; null when none.
TMasquePourClients MasquePourClients(StringView ANomDonnee);

}  // namespace qv
