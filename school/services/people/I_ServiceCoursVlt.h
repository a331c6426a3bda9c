// The remote services through which the server's own code changes courses, so that the services'
// checks and cascades apply: IServiceCoursVlt (this product's course changes: weeks, place and
// duration, call weeks, the shift of every course to another school year), IServiceCours (the
// course API: the deletion of one course or of a list), their operations in wire order (a client
// sends 3 + the position). The server's stand-ins answer them (ServicesCoursProvisoires.h).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/timetable/Types_TraitementEmploiDuTemps.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCoursVlt(M)                                                                 \
  M(void, ModifierDomaine, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaineCours))        \
  M(void, ModifierPlaceEtDuree, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, APlace),            \
    (Valeur, Cardinal, ADuree))                                                                         \
  M(void, ModifierSemaineDansDomaineAppel, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, ASemaine), \
    (Valeur, Boolean, ASaisieProfesseur))                                                               \
  M(void, DecalerTousCoursPourAnneeScolaire, (Valeur, Integer, ADecalage),                               \
    (Const, TypeDomaine, ADomaineAnneeScolaire))
QV_INTERFACE_SERVICE(IServiceCoursVlt, "{3FC2FF42-FCCA-4FBB-B425-8D3DAC7973EC}")

// The course API's deletions: one course (its refusal codes) and a list (the tally of refusals);
// a course is gone when no refusal comes back. The course API serves the server's own code only,
// so its two forms may share their name.
#define QV_METHODES_IServiceCours(M)                                                                    \
  M(TypeRefus, Supprimer, (Valeur, Cardinal, ACours), (Valeur, TypeOptionsSuppressionCours, AOptions))   \
  M(TypeRefusMultiple, Supprimer, (Const, TCardinalDynArray, AListeCours),                               \
    (Valeur, TypeOptionsSuppressionCours, AOptions))
QV_INTERFACE_SERVICE(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCoursVlt> GetServiceCoursVlt(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceCours> GetServiceCours(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
