// The timetable calculator's settings' remote service, IServiceParametresCalculateur
// (communication services): its operations in wire order (a client sends 3 + the position).
// Its service is TServiceParametresCalculateur (ServicesParametres.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The calculator's criteria (school/tables/parameters/ParametresDor_Grille.h) travel as their byte.
QV_BORNES_ENUMERATION(TypeGenreOption, 0, 10)

}  // namespace qv

// The interface, over the types above.
#include "school/services/communication/ServiceParametresCalculateur.interface.h"
