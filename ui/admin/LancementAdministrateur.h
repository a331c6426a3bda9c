// The two start-up routines of the application: starting a program with the administrator's
// rights, and the single-instance check.
#pragma once

#include "core/base/Types.h"

namespace qv {

// There is no elevation here: nothing is started and the answer is false (a refused elevation).
bool LancerEnAdministrateur(void* AParent, const String& AFichier, const String& AParametres, Cardinal AAttente);

// True when another process holds the name (this one must not take it); false when this process
// now holds it, until it ends. The name is given, or else the application title's last path
// component. It is the application's instance slot (a lock file); no window is brought forward,
// a server has none, so the window class is not used.
bool InstanceDejaLancee(const String& ANom, const String& AClasseFenetre);

}  // namespace qv
