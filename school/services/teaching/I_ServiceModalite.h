// The courses' teaching modalities (teaching-organisation services): IServiceModalite, written from
// ServiceModalite.service (ServicesPonderationsModalites.h implements it), and the national
// import's IServiceModaliteGEP, its operations in wire order.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/services/teaching/ServiceModalite.interface.h"

namespace qv {

// The staged national-file modalities' service, as far as the modalities' matching calls it (its
// operations' positions are not the full interface's: registered for the server's own code only).
#define QV_METHODES_IServiceModaliteGEP(M)                                                     \
  M(TRef<IResultat>, ModifierTraiteTableau, (Const, TCardinalDynArray, ATableauModalitesGEP),  \
    (Valeur, Boolean, ATraite), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceModaliteGEP, "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}")

}  // namespace qv
