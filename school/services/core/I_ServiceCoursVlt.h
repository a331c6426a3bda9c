// This product's course changes, IServiceCoursVlt: weeks, place and duration, call weeks, the
// shift of every course to another school year (operations in wire order, a client sends 3 + the
// position). Declared in the school services' common folder, so that the school year's service
// calls it too; the course API of the server's own code stays with the teaching services.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Cours.h"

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
#define QV_CONVERSIONS_IServiceCoursVlt(D) D(Numero, ANumeroCours, TXiCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCoursVlt> GetServiceCoursVlt(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
