// The remote service of the substitute courses' links (timetable and homework services):
// IServiceRelationCoursSubstitut, its operations in wire order (a client sends 3 + the position).
// Declared only: no service implements or registers it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceRelationCoursSubstitut(M) \
  M(void, Creer, (Valeur, Cardinal, ANumeroCoursNormal), (Valeur, Cardinal, ANumeroCoursSubstitut), \
    (Const, TypeDomaine, ADomaine), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierDomaine, (Valeur, Cardinal, ANumeroRelationCoursSubstitut), \
    (Const, TypeDomaine, ADomaineEnleve), (Const, TypeDomaine, ADomaineAjoute)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationCoursSubstitut)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsCoursSubstitut), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationCoursSubstitut, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationCoursSubstitut> GetServiceRelationCoursSubstitut(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
