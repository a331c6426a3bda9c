// The remote service of the students' bonuses in the teaching services' grading periods
// (assessment services): IServiceRelationEleveService, its operations in wire order (a client
// sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceRelationEleveService(M)                                                         \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), \
    (Valeur, Word, ABonus), (Out, Cardinal, ANumeroCree))                                                   \
  M(void, ModifierBonus, (Valeur, Cardinal, ANumeroRelationEleveService), (Valeur, Word, ABonus))           \
  M(void, ModifierRelationPeriodeNotationService, (Valeur, Cardinal, ANumeroRelationEleveService),          \
    (Valeur, Cardinal, ANumeroRelationPeriodeNotationService))                                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveService))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEleveService),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveService, "{67A2DCBB-7423-4850-B15C-F11236E5B95C}")

#define QV_CONVERSIONS_IServiceRelationEleveService(D)                                  \
  D(Numero, ANumeroEleve, TXiEleve)                                                     \
  D(Numero, ANumeroRelationPeriodeNotationService, TXiRelationPeriodeNotationService)   \
  D(Numero, ANumeroCree, TXiRelationEleveService)                                       \
  D(Numero, ANumeroRelationEleveService, TXiRelationEleveService)                       \
  D(Numero, ATableauRelationsEleveService.Elements, TXiRelationEleveService)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEleveService> GetServiceRelationEleveService(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
