// The cancellations of courses, declared here because the deletions of people, classes and
// courses reach them:
// - IServiceAnnulationCoursDirect, the remote service that cancels a course for some weeks,
//   changes those weeks or lifts the cancellation, its operations in wire order (a client sends
//   3 + the position);
// - IServiceAnnulationCours, the server's own service that adds and removes the cancelled weeks
//   of a course for a cause (offered to no client).
// Both are implemented in school/services/timetable/ServicesAnnulationCours.h.
#pragma once

#include "core/objets/Domaine.h"
#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/parameters/TypesGenresVlt.h"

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
// The cause's number of Creer is declared by the genre of its cause (the service's constructor).
#define QV_CONVERSIONS_IServiceAnnulationCoursDirect(D)     \
  D(Numero, ANumeroCours, TXiCours)                         \
  D(Numero, ANumeroCree, TXiAnnulationCours)                \
  D(Numero, ANumeroAnnulationCours, TXiAnnulationCours)     \
  D(Numero, ATableauAnnulations.Elements, TXiAnnulationCours)

#define QV_METHODES_IServiceAnnulationCours(M)                                                             \
  M(void, AjouterPourLeCours, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeCauseAnnulationCours, AGenreCauseAnnulation), \
    (Valeur, Cardinal, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation))                   \
  M(void, EnleverPourLeCours, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeCauseAnnulationCours, AGenreCauseAnnulation), \
    (Valeur, Cardinal, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation))                   \
  M(void, SupprimerToutesSurDomaine, (Const, TypeDomaine, ADomaine))                                        \
  M(void, DeclarerPreventive, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaineAnnulation))  \
  M(void, SupprimerPreventives)
QV_INTERFACE_SERVICE(IServiceAnnulationCours, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}")

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceAnnulationCoursDirect> GetServiceAnnulationCoursDirect(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceAnnulationCours> GetServiceAnnulationCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
