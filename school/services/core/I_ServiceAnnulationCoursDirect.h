// The cancellations of courses, declared here because the deletions of people, classes and
// courses reach them:
// - IServiceAnnulationCoursDirect, the remote service that cancels a course for some weeks,
//   changes those weeks or lifts the cancellation (written here from its declaration,
//   school/services/timetable/ServiceAnnulationCoursDirect.service);
// - IServiceAnnulationCours, the server's own service that adds and removes the cancelled weeks
//   of a course for a cause (offered to no client), its operations in wire order.
// Both are implemented in school/services/timetable/ServicesAnnulationCours.h.
#pragma once

#include "core/objets/Domaine.h"
#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAnnulationCours(M)                                                             \
  M(void, AjouterPourLeCours, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeCauseAnnulationCours, AGenreCauseAnnulation), \
    (Valeur, Cardinal, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation))                   \
  M(void, EnleverPourLeCours, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeCauseAnnulationCours, AGenreCauseAnnulation), \
    (Valeur, Cardinal, ANumeroCauseAnnulation), (Const, TypeDomaine, ADomaineAnnulation))                   \
  M(void, SupprimerToutesSurDomaine, (Const, TypeDomaine, ADomaine))                                        \
  M(void, DeclarerPreventive, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaineAnnulation))  \
  M(void, SupprimerPreventives)
QV_INTERFACE_SERVICE(IServiceAnnulationCours, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}")

TRef<IServiceAnnulationCours> GetServiceAnnulationCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
