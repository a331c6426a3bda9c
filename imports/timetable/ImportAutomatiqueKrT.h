// The automatic re-import of the timetable products' export: the server watches the exchange
// folder of the stored settings (TypeParametresLectureAutoKrT) and, once the export has changed
// and settled, updates the courses of the current base in one transaction of it, recording in
// the base the alerts that ask for a manual import.
//
// One check is cheap: the watched files' last-write dates against the generation dates stored at
// the last import. A change goes through three calls at least: a scheduled (or permanent) check
// sees it (or waits while a file is younger than 216 seconds), the next call imports, the import
// stores the new generation dates. The loose tables wait for their latency; the ciphered
// exchange file does not.
//
// It runs as one of the server's own idle-time services (TSingletonImportAutoKrT), in the
// headless server as in the windowed one, when the current base is the served base 0 and the
// network server is in service; nothing raises out of it. Its folder is read only when it lies
// inside the server's allowed folders (the settings file's REPERTOIRESAUTORISES, by default the
// data folder). Everything that reads the time calls Now() (core/base/DateHeure.h), and the file
// dates, the server's state and the run go through replaceable hooks, so that tests give theirs.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/ServiceQuorvale.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/systeme/I_FluxImportExport.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

class TContexteImportKrT;
class TUtilitaireCorrespondanceEleve;

QV_RESOURCESTRING(STitreImportAutoKrT, u"Import KRT")
QV_RESOURCESTRING(SImportAutoKrTRepertoireRefuse,
                  u"Le dossier de l'import automatique \"%s\" n'est pas dans les répertoires autorisés du serveur : "
                  u"il n'est pas lu.")
QV_RESOURCESTRING(SImportAutoKrTEchec, u"L'import automatique des données a échoué : %s")

// The watched files of a loose export, by position in DateGenerationKrT. For the planning
// product only the positions 0 and 6 are watched; beside the ciphered exchange file nothing else.
inline constexpr Integer CNombreFichiersSurveillesKrT = TypeParametresLectureAutoKrT::NombreDatesGeneration;
inline constexpr std::array<const char16_t*, CNombreFichiersSurveillesKrT> FichiersSurveillesKrT = {
    u"KRT_COURS.DBF",          u"KRT_ANNULATIONCOURS.DBF",        u"KRT_RELATIONCOURSSUBSTITUT.DBF",
    u"KRT_ETIQUETTECOURS.DBF", u"KRT_RELATIONCOURSETIQUETTE.DBF", u"KRT_ABSENCE.DBF",
    u"KRT_CONSTANTE.DBF",      u"KRT_RELATIONGROUPEELEVE.DBF"};

// The state of the re-import for the life of the process (all clear at start).
struct TEtatImportAutoKrT {
  // A call is running: a nested call does nothing.
  bool ImportAutoEnCours = false;
  // A settled change was seen: the next call imports.
  bool ImportAutoPeutEtreLance = false;
  // A watched file changed less than 216 seconds ago: the next call checks again.
  bool EnPeriodeDeLatence = false;
  // The dates to store after the next import, by position, and which of them a check of this
  // process saw change (only those are stored: a restart imports nothing unchanged).
  std::array<TDateTime, CNombreFichiersSurveillesKrT> NouvellesDatesGeneration{};
  std::array<bool, CNombreFichiersSurveillesKrT> DatesVues{};
  // The folder last refused (outside the allowed folders), journalled once.
  String RepertoireRefuse;
};
TEtatImportAutoKrT& EtatImportAutoKrT();
void ReinitialiserEtatImportAutoKrT();

// What the re-import reads around it. An empty hook takes the server's own:
// - DateFichier: the last-write date of the file ANom of ARepertoire; false when it cannot be
//   read. AFichierEchange: the exchange file, found by its exact name, links followed; else a
//   loose table, a regular file found by its name in any case, as the folder's reader finds them;
// - ModeExclusif: the published network server in exclusive mode or its lock set (false when
//   there is none); EnService: its TCP or UDP listener active;
// - ImporterMiseAJour: the update of the declared files, answering its failure flag
//   (ImporterDonneesKrT); PreparerContexte: called on the run's context before it starts.
struct TEnvironnementImportAutoKrT {
  std::function<bool(const String& ARepertoire, const String& ANom, bool AFichierEchange, TDateTime& ADate)>
      DateFichier;
  std::function<bool()> ModeExclusif;
  std::function<bool()> EnService;
  std::function<bool(ICollectionFluxImportExport* ACollection, TUtilitaireCorrespondanceEleve* ACorrespondance,
                     TContexteImportKrT& AContexte)>
      ImporterMiseAJour;
  std::function<void(TContexteImportKrT& AContexte)> PreparerContexte;
};
// Answers the hooks it replaces.
TEnvironnementImportAutoKrT DefinirEnvironnementImportAutoKrT(TEnvironnementImportAutoKrT AEnvironnement);

// The folders inside which the exchange folder may lie (the server gives its allowed folders at
// start); none given: the data folder.
void DefinirRepertoiresAutorisesImportAutoKrT(std::vector<String> ARacines);
// ARepertoire is an existing absolute folder inside one of them once links are resolved.
bool RepertoireImportAutoKrTAutorise(const String& ARepertoire);

bool ServeurEnModeExclusif();

// Compares the watched files of the stored folder with the stored generation dates and sets the
// state's flags; true when a settled change was seen in this call.
bool DetecterModificationExportKrT();

// One check, and one import when due; true when an import ran and ended without failure. Nothing
// is done while a re-import, the import screen, another import (a transaction level of the
// current base open) or the server's exclusive mode is under way. Never
// raises: a failure of the folder's reading or of the run is rolled back, journalled once and
// recorded as the alert MessageIA_Autre2, and the export is not read again until it changes.
bool ImportAutomatiqueKrT();

// The idle-time service that calls ImportAutomatiqueKrT when the current base is the served base
// 0 and the network server is in service.
class TSingletonImportAutoKrT : public TSingletonService<TSingletonImportAutoKrT> {
 public:
  static TServiceQuorvale* CreerService();
};

// The server's start: the allowed folders given and the idle-time service switched on; its stop:
// the service freed.
void InstallerImportAutoKrT(std::vector<String> ARacines);
void RetirerImportAutoKrT();

}  // namespace qv
