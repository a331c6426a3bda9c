// The remote service through which the server's own code cancels a course for some weeks,
// changes those weeks or lifts the cancellation, so that the service's checks and cascades apply:
// IServiceAnnulationCoursDirect, its operations in wire order (a client sends 3 + the position).
// The server's stand-in (ServiceAnnulationCoursDirectProvisoire.h) answers it, acting on the
// cancellations' table.
#pragma once

#include "core/objets/Domaine.h"
#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAnnulationCoursDirect(M)                                                       \
  M(void, Creer, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeCauseAnnulationCours, AGenreCauseAnnulation), \
    (Valeur, Cardinal, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation),                    \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, ModifierDomaine, (Valeur, Cardinal, ANumeroAnnulationCours), (Const, TypeDomaine, ADomaineEnleve),  \
    (Const, TypeDomaine, ADomaineAjoute))                                                                  \
  M(TRef<IResultat>, ModifierDomaineTableau, (Const, TCardinalDynArray, ATableauAnnulations),               \
    (Const, TypeDomaine, ADomaineEnleve), (Const, TypeDomaine, ADomaineAjoute),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAnnulationCours))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAnnulations),                     \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAnnulationCoursDirect, "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAnnulationCoursDirect> GetServiceAnnulationCoursDirect(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
