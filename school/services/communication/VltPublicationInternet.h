// The served base's upgrade step of the publics of the published news and events: right after the
// guardians' step, on a base read below 11.0.0.8 or being converted, the relations whose news item
// (event) or public is gone are deleted by their verifiers, each deletion journalled once a copy
// of the file as read exists beside it.
#pragma once

#include "core/objets/Version.h"
#include "store/NetBase.h"

namespace qv {

// The step's work: the number of relations deleted; none when the base's file as read cannot be
// copied (journalled).
Integer CorrigerRelationsPublicsInternetApresChargement(const TypeVersion& AVersionLue, TNetBase& ABase);
// Installs it as EMV_RelationsPublicsInternet.
void InstallerTraitementApresChargementPublicationInternet();

}  // namespace qv
