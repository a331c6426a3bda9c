// The import administration of the windowed program: IAdminImportExportDonnees
// (imports/bases/administration/AdminImportExportDonnees.h) over the window's screens and over
// the runs the administration command's subcommands use, on the current base: STSWEB after its
// file is chosen, SCONET through its screen and the student-match screen, the photos screen,
// the choice of a previous-year base and its averages' confirmation, the text-file import, the
// COBA and absence exports into a chosen folder, the absence import from another base file, the
// construction from last year's base (read in cleaning mode, cleaned after the cleaning screen as
// the command nettoyer-base cleans it, and saved under a new name); each base-changing run is
// followed by the base's save. Every message of a run is shown in a box.
//
// The notice of the timetable products goes on, when the operator continues, to the construction
// and file-finding screen (TFicheBasesGEP1, ui/screens/EcnBasesGEP1.h); a test puts another
// opening in its place through DefinirOuvertureFicheBasesGEP1.
#pragma once

#include <functional>

#include "imports/bases/administration/AdminImportExportDonnees.h"

namespace qv {

// The window's environment for the service, every hook filled (the file-finding screen's as
// given below).
TEnvironnementAdminImportExport EnvironnementAdminImportExportFenetre();

// The opening of the construction and file-finding screen for the kind under way
// (GenreImportEnCours), by default TFicheBasesGEP1; empty: none. Answers the one it replaces.
std::function<void()> DefinirOuvertureFicheBasesGEP1(std::function<void()> AOuverture);

// The file-open dialog of the window's imports (STSWEB, the absences of another base, last
// year's base): its title, its filter written "label|patterns|", the folder or file it proposes;
// the file chosen, empty when cancelled. By default Qt's dialog; a test answers in its place.
// Answers the one it replaces (empty: the default again).
using TChoixFichierImportExport = std::function<String(const String& ATitre, const String& AFiltre, const String& APropose)>;
TChoixFichierImportExport DefinirChoixFichierImportExport(TChoixFichierImportExport AChoix);

// Publishes the service over the window's environment; the windowed program's start calls it,
// its stop removes it (RetirerAdminImportExportDonnees).
void PublierAdminImportExportFenetre();

}  // namespace qv
