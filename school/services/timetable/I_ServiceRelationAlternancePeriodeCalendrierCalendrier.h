// The remote service of the alternation links of calendar periods (timetable services):
// IServiceRelationAlternancePeriodeCalendrierCalendrier, with the operations the server's own
// code calls (the built-in links of a base); kept for the server's own code, its operations are
// not at the interface's wire positions.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/timetable/Type_OriginesCalendrier.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier(M)                                    \
  M(void, Creer, (Valeur, TypeOrigineCreationRAPCC, AOrigineCreation), (Valeur, Cardinal, ANumeroAlternance), \
    (Valeur, Cardinal, ANumeroPeriodeCalendrier), (Valeur, Cardinal, ANumeroCalendrier),                      \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, CreerAnnuellesCalendrier, (Valeur, Cardinal, ANumeroCalendrier))
QV_INTERFACE_SERVICE(IServiceRelationAlternancePeriodeCalendrierCalendrier, "{EDC1E850-3839-4614-AC12-4756319F6289}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> GetServiceRelationAlternancePeriodeCalendrierCalendrier(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
