// The remote service of the tests' links to the teaching services whose students take them
// (assessment services): IServiceRelationDevoirService, its operations in wire order (a client
// sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationDevoirService(M)                                                          \
  M(void, AffecterDevoirAuService, (Valeur, Cardinal, ANumeroDevoir), (Valeur, Cardinal, ANumeroService),     \
    (Valeur, Cardinal, ANumeroPeriodeNotationPrincipale), (Valeur, Cardinal, ANumeroPeriodeNotationSecondaire), \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationDevoirService),                                         \
    (Const, TypeRelationDevoirService, ARelationDevoirService))                                               \
  M(void, ModifierPeriodePrincipale, (Valeur, Cardinal, ANumeroRelationDevoirService),                        \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                               \
  M(void, ModifierPeriodeSecondaire, (Valeur, Cardinal, ANumeroRelationDevoirService),                        \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                               \
  M(void, ModifierService, (Valeur, Cardinal, ANumeroRelationDevoirService), (Valeur, Cardinal, ANumeroService)) \
  M(TRef<IResultat>, ModifierPeriodesDuDevoirNumeroPourTableau, (Const, TCardinalDynArray, ATableauServices),  \
    (Valeur, Cardinal, ANumeroDevoir), (Const, TCardinalDynArray, ATableauPeriodesNotation1),                 \
    (Const, TCardinalDynArray, ATableauPeriodesNotation2), (Valeur, TypeOptionOperationTableau, AOption))     \
  M(void, Detruire, (Valeur, Cardinal, ANumeroRelationDevoirService))                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDevoirService))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsDevoirService),            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDevoirService, "{2940CD4B-9DC1-45DF-B37B-25447570EB90}")

#define QV_CONVERSIONS_IServiceRelationDevoirService(D)                      \
  D(Enregistrement, ARelationDevoirService, TXiRelationDevoirService)        \
  D(Numero, ANumeroCree, TXiRelationDevoirService)                           \
  D(Numero, ANumeroRelationDevoirService, TXiRelationDevoirService)          \
  D(Numero, ATableauRelationsDevoirService.Elements, TXiRelationDevoirService) \
  D(Numero, ANumeroDevoir, TXiDevoir)                                        \
  D(Numero, ANumeroService, TXiService)                                      \
  D(Numero, ATableauServices.Elements, TXiService)                           \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                      \
  D(Numero, ANumeroPeriodeNotationPrincipale, TXiPeriodeNotation)            \
  D(Numero, ANumeroPeriodeNotationSecondaire, TXiPeriodeNotation)            \
  D(Numero, ATableauPeriodesNotation1.Elements, TXiPeriodeNotation)          \
  D(Numero, ATableauPeriodesNotation2.Elements, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationDevoirService> GetServiceRelationDevoirService(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
