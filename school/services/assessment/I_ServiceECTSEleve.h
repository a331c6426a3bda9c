// The remote service of the ECTS credits a student obtains in a teaching service for a grading
// period (assessment services): IServiceECTSEleve, its operations in wire order (a client sends
// 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceECTSEleve(M)                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), \
    (Valeur, Integer, ANbECTS), (Out, Cardinal, ANumeroCree))                                     \
  M(void, Modifier, (Valeur, Cardinal, ANumeroECTSEleve), (Valeur, Integer, ANbECTS))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroECTSEleve))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauECTSEleve),             \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceECTSEleve, "{8F74538A-2A9F-4227-8990-6CC3C5BCD92E}")

#define QV_CONVERSIONS_IServiceECTSEleve(D)                                                     \
  D(Numero, ANumeroCree, TXiECTSEleve)                                                          \
  D(Numero, ANumeroECTSEleve, TXiECTSEleve)                                                     \
  D(Numero, ATableauECTSEleve.Elements, TXiECTSEleve)                                           \
  D(Numero, ANumeroEleve, TXiEleve)                                                             \
  D(Numero, ANumeroRelationPeriodeNotationService, TXiRelationPeriodeNotationService)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceECTSEleve> GetServiceECTSEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
