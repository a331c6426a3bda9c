// The windowed server's application: the server application (program/ApplicationServeur.h) whose
// window steps show the windows through ServeurIHM.h's operations. Its source is compiled apart
// from the windows' (the application's headers and the windows' do not go together): into the
// program, and into the benchmark that runs the program in its own process.
#pragma once

#include "program/Modules.h"

namespace qv {

// The application's maker, for ExecuterServeurIHM.
const TFabriqueApplication& FabriqueApplicationServeurIHM();

}  // namespace qv
