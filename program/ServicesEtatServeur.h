// The server's state services, published in the extension dictionary at start and removed at
// the end: the state controller (IControleurEtatApplication, over the settings store, failures
// of backups and archives queued for the supervisor), the administration journal
// (IAdminJournalEvenement, which writes "Redémarrage du serveur" as it opens), the
// publication service (IAdministrationGestionPublication, over the data server), the DozeZod
// settings (IInfosDozeZod, over the settings store), its sign-on (IGestionSSODozeZod) and its
// accounts' synchronisation (IGestionSynchroDozeZod, over the folders manager's exchange folder).
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IServeur;

// After the settings store and the data server are published.
void PublierServicesEtatServeur(TRef<IServeur> AServeur);
// Before the data server is freed.
void RetirerServicesEtatServeur();

}  // namespace qv
