// The links of next year's forecast services: IServiceRelationServicePrevisionnelMatiereMEF (the
// subject/MEF relations a forecast service stands for), its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares the operations that create, redirect and delete the links between a forecast service
// and a subject/MEF relation. Creer gives back the link's number, and every later operation works
// from that number or an array of them. Either end can be changed in place, so a link can be
// redirected without being deleted and created again.
class TListeProxiesServicesInvocables;

// Each Modifier takes the link first, then the new end. If link 8 joins service 20 to relation 5,
// ModifierServicePrev(8, 21) asks for service 21 and does not mention relation 5. There is no
// array form of these changes, only of the deletion.
#define QV_METHODES_IServiceRelationServicePrevisionnelMatiereMEF(M)                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroServicePrev), (Valeur, Cardinal, ANumeroRelationMatiereMEF),       \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, ModifierServicePrev, (Valeur, Cardinal, ANumeroRelationServicePrevisionnelMatiereMEF),              \
    (Valeur, Cardinal, ANumeroService))                                                                       \
  M(void, ModifierRelationMatiereMEF, (Valeur, Cardinal, ANumeroRelationServicePrevisionnelMatiereMEF),       \
    (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationServicePrevisionnelMatiereMEF))                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
// The forecast service is called ANumeroServicePrev in Creer but ANumeroService in
// ModifierServicePrev. Conversions go by parameter name, which is why both are listed below for
// the same table.
QV_INTERFACE_SERVICE(IServiceRelationServicePrevisionnelMatiereMEF, "{1A5676DC-6C76-4DD5-B87B-CEBB1AE3B0AB}")

#define QV_CONVERSIONS_IServiceRelationServicePrevisionnelMatiereMEF(D)                                     \
  D(Numero, ANumeroServicePrev, TXiServicePrevisionnel)                                                     \
  D(Numero, ANumeroService, TXiServicePrevisionnel)                                                         \
  D(Numero, ANumeroRelationMatiereMEF, TXiRelationMatiereMEF)                                               \
  D(Numero, ANumeroCree, TXiRelationServicePrevisionnelMatiereMEF)                                          \
  D(Numero, ANumeroRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF)         \
  D(Numero, ATableauRelations.Elements, TXiRelationServicePrevisionnelMatiereMEF)

TRef<IServiceRelationServicePrevisionnelMatiereMEF> GetServiceRelationServicePrevisionnelMatiereMEF(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
