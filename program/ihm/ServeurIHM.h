// The windowed server (quorvale-serveur-ihm): the server application with the window steps.
//
// With a display (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set) and outside service mode
// (-svc), the QApplication is made before the start steps, over the platform loop's dispatcher
// (DispatcheurPlateforme.h), and the window displayers go in: both message displayers and the
// application's message operation (ui/widgets/QVMessages.h), the wait windows behind
// CreerProgression, Qt's text measuring and the program's pictures (ui/widgets/DemarrageQt.h).
// Otherwise it is the server exactly: no QApplication, boxes journalled and answered as closing
// them would.
//
// With windows, the server application is the program's own (quorvale-serveur-ihm.cpp), whose
// window steps call the operations below: the program's icon, the update check at launch, the
// supervisor's login dialog instead of the terminal (and the same dialog before every protected
// command), the main window subscribed to the server's events with the shared dialogs, and its
// idle procedure. The instance that holds the slot listens on a local socket named after it
// (CheminFenetreInstance); a second windowed instance, refused the slot, asks it to bring its
// main window forward, restored when minimised, then stops as the server does. This header names
// neither the application's classes nor the windows' (their headers do not go together).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "program/Modules.h"

class QObject;

namespace qv {

class TFormServeurPrincipal;

// Whether the windowed server shows windows with these parameters and this environment.
bool AffichageDemande(const std::vector<String>& AParametres);
// The program: with windows, the application AFabrique makes; otherwise the server's.
int ExecuterServeurIHM(int argc, char** argv, const TFabriqueApplication& AFabrique);

// The local socket of an instance slot, beside its lock file (characters that cannot be in a
// file name become "_").
String CheminFenetreInstance(const String& ANomInstance);
// Asks the instance listening on that socket to bring its main window forward; false when none
// answers.
bool DemanderFenetreInstance(const String& ANomInstance);
// Listens on the slot's socket (a socket left there by a stopped instance replaced; only this
// user may connect) and calls ARamener for each whole request; none when it cannot listen.
std::unique_ptr<QObject> EcouterFenetreInstance(const String& ANomInstance, std::function<void()> ARamener);

// The window steps.
// The program's icon and the platform's application title.
void PresenterApplicationIHM(const String& ATitre);
// The update check at launch, once the loop runs; an update under way ends the program.
void LancerMiseAJourAutomatiqueIHM();
// The administrator's authentication published through the login dialog.
void PublierAuthentificationIHM();
// The print definitions (program/impression/DefinitionImpressionProgramme.h), the support mail
// through its screen.
void PublierDefinitionImpressionIHM();
// The import administration over the window's screens, published at start and removed at stop.
void PublierAdminImportExportIHM();
void RetirerAdminImportExportIHM();
// The supervisor's login dialog; true when he logged in.
bool ConnecterSuperviseurIHM();
// The main window, subscribed to the server's events and shown, with the shared dialogs;
// ATerminer is called once its closing is granted.
TFormServeurPrincipal* CreerFenetreServeurIHM(std::function<void()> ATerminer);
void InactiviteFenetreServeurIHM(TFormServeurPrincipal* AFenetre);
void NomBaseFenetreServeurIHM(TFormServeurPrincipal* AFenetre, const String& ANomFichier);
// Restored when minimised, raised and activated.
void RamenerFenetreServeurIHM(TFormServeurPrincipal* AFenetre);
// Unsubscribed and freed.
void LibererFenetreServeurIHM(TFormServeurPrincipal* AFenetre);

}  // namespace qv
