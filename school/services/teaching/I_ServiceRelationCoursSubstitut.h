// The remote service of the substitute courses' links (timetable and homework services),
// IServiceRelationCoursSubstitut: its operations in wire order, the parameters that carry an article,
// and its getter. Written here because the course cascade of this folder calls it; its service
// is declared in school/services/timetable/ServiceRelationCoursSubstitut.service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/objets/Domaine.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationCoursSubstitut(M)                                                                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroCoursNormal), (Valeur, Cardinal, ANumeroCoursSubstitut), (Const, TypeDomaine, ADomaine), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierDomaine, (Valeur, Cardinal, ANumeroRelationCoursSubstitut), (Const, TypeDomaine, ADomaineEnleve), (Const, TypeDomaine, ADomaineAjoute))         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationCoursSubstitut))                                                                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsCoursSubstitut), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationCoursSubstitut, "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}")

#define QV_CONVERSIONS_IServiceRelationCoursSubstitut(D)                         \
  D(Numero, ANumeroCoursNormal, TXiCours)                                        \
  D(Numero, ANumeroCoursSubstitut, TXiCours)                                     \
  D(Numero, ANumeroCree, TXiRelationCoursSubstitut)                              \
  D(Numero, ANumeroRelationCoursSubstitut, TXiRelationCoursSubstitut)            \
  D(Numero, ATableauRelationsCoursSubstitut.Elements, TXiRelationCoursSubstitut)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationCoursSubstitut> GetServiceRelationCoursSubstitut(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
