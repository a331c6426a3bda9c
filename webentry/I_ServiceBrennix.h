// The web data-entry service, IServiceBrennix: one operation (a client sends 3 + its position),
// offered to the clients of client kind 8, the web front end.
#pragma once

#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "webentry/DictionnaireFlux.h"

namespace qv {

// The client kind of the web data-entry tools.
inline constexpr Integer CMasqueServiceBrennix = 8;

// AXMSaisies: the request's XML text; ADictionnaireFlux: its named streams, may be nil.
#define QV_METHODES_IServiceBrennix(M) \
  M(TRef<IResultat>, TraiterSaisiesNet, (Const, String, AXMSaisies), (Valeur, TDictionnaireFlux*, ADictionnaireFlux))
QV_INTERFACE_SERVICE(IServiceBrennix, "{68671271-8CDE-40F5-AE28-FCF74AC2642C}")

}  // namespace qv
