// The administration ports implemented with the console: the client/server security settings,
// the statistics export and the server's event history. Each is one table (http/InvocateurSoap.h);
// every call looks its services up in the extension dictionary.
//
//   PortParametresSecurite: GetParametres, GetInfosSurveillance, Initialiser (ADonnees, filtered
//     of markup before it is stored), EffacerBlackList (the network server's suspended addresses
//     emptied when it is published, then "Déblocage des IP suspendues" in the history; any
//     failure raises "Echec lors du déblocage des IP suspendues  (<message>)"), the two modes.
//   PortGestionStatistiques: DefinirParametresExportLogJournaliers (AParametres: Actif, Heure in
//     minutes after midnight, Destination); nothing when the statistics are not published.
//   PortArchivageSauvegarde: the backup and archive model's three setters (SetModeleActif,
//     SetModeleArchivage, SetModeleSauvegarde; hours in minutes after midnight, 0 to 1439);
//     nothing when the model is not published. The other operations go to the served base's
//     administration (admin/I_AdminGestionArchivageSauvegarde.h): the listing, GetInfos,
//     SetInfos* (False when the base refused), Reinitialiser, Verifier*, Lancer*; a number of
//     backups a day 0 to 1440, of archives 0 to 100,000, an hour "hh:mm:ss".
//   PortJournal: AjouterEvenement (ACategorie, AStatut, AMessage), GetJournal (ACategories,
//     AIndex).
//   PortAntiVirus: DefinirParametresSse (AInterrogerServeur, ANomServeur: a host name or a dotted
//     IPv4 address, APortIp 1-65535): the default settings with these values pass the engine's
//     self-test before the stored settings take them; a refused value or a failed test is a
//     fault and stores nothing.
#pragma once

#include <functional>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "http/InvocateurSoap.h"

namespace qv {

// The extension published under I's identifier that answers I; nil when none.
template <class I>
TRef<I> ExtensionPubliee() {
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

TPortSoap PortParametresSecurite();
TPortSoap PortGestionStatistiques();
TPortSoap PortArchivageSauvegarde();
TPortSoap PortJournal();
TPortSoap PortAntiVirus();

// A single file name: not empty, no delimiter, not "." nor "..".
bool EstNomFichierSimple(const String& ANom);
// A date and time as the console names its folders: "dd_mm_yyyy hh_nn".
String HorodatageConsole(TDateTime ADate);
// A new folder named by the clock's date and time inside ADossier ("_1", "_2"... added when the
// name is taken); raises when it cannot be created.
String CreerDossierHorodate(const String& ADossier);

// The ports that the program implements over what this folder cannot reach (the served base,
// the users base, publication): the program gives each port's maker by its namespace suffix
// ("GestionFichierBase"); a maker given again replaces the first, an empty one removes it.
using TFabriquePortSoap = std::function<TPortSoap()>;
void DefinirPortAdministration(const String& ASuffixe, TFabriquePortSoap AFabrique);
// The console's ports in their order of registration: server state, backups and archives,
// users, publication, base files, security settings, antivirus, DozeZod, journal, statistics,
// surveillance; each from the program's maker when one is given, else this folder's own; a port
// with neither is left out (the invoker answers it with the fault naming it).
std::vector<TPortSoap> PortsConsoleServeur();

// Makes the external files' check (app/ServiceFichierExterneVlt.h) scan each file with the
// stored settings of the moment (none published: nothing is scanned).
void InstallerAnalyseAntiVirus();

}  // namespace qv
