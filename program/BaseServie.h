// The served base (number 0 of the list of bases) as the server's start, stop and
// administration command handle it: opened, created on a new file, saved and closed, through
// the list's instantiator, the server's.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TMulticastEventsManager;

// Gives the list of bases the server's instantiator when it has none (the administration
// command; the server sets it as it initialises).
void AssurerInstanciateurBases(TMulticastEventsManager* AEvenements);
// Opens ANom as the served base, read-write and exclusively; raises with the store's
// messages (the base is then left unloaded).
void OuvrirBaseServie(const String& ANom);
// Creates the base file ANom, its journal recording the creation (IBO_Creation), written and
// closed: never over a file that exists already
// ("Le fichier %s existe déjà."); raises on failure, leaving no file of its own behind.
void CreerFichierBaseServie(const String& ANom);
// The served base, when loaded, written whole and closed; then freed. Raises after the close
// when the write failed.
void FermerBaseServie();
// The served base is loaded.
bool BaseServieChargee();

}  // namespace qv
