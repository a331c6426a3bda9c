// The windowed server (quorvale-serveur-ihm): the server application with the window steps.
//
// With a display (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set) and outside service mode
// (-svc), the QApplication is made before the start steps, over the platform loop's dispatcher
// (DispatcheurPlateforme.h), and the window displayers go in: both message displayers and the
// application's message operation (ui/widgets/QVMessages.h), the wait windows behind
// CreerProgression, Qt's text measuring and the program's pictures (ui/widgets/DemarrageQt.h).
// Otherwise it is the server exactly: no QApplication, boxes journalled and answered as closing
// them would.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

// Whether the windowed server shows windows with these parameters and this environment.
bool AffichageDemande(const std::vector<String>& AParametres);
int ExecuterServeurIHM(int argc, char** argv);

}  // namespace qv
