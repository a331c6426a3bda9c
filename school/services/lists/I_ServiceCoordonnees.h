// The addresses' remote service, IServiceCoordonnees: its operations in wire order and the
// parameters that carry an article. The service is declared in ServiceCoordonnees.service, whose
// operations are these, in this order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/lists/ServiceCoordonneesMemoire.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A copy of the mobile number whose Indicatif, when the number without its spaces has at least
// four characters beginning with an overseas mobile prefix ("0694", "0690", "0696", "0692",
// "0693"), is that territory's code ("+594", "+590", "+596", "+262", "+262"); Numero unchanged.
TypeTelephonePortable NormaliserTelephonePortable(const TypeTelephonePortable& ATelephone);

}  // namespace qv
