// The links of next year's forecast services: IServiceRelationServicePrevisionnelMatiereMEF (the
// subject/MEF relations a forecast service stands for) and IServiceRelationServicesPrevisionnels
// (which son or member belongs to which father or grouping), their operations in wire order and
// the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationServicesPrevisionnels.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares two remote services that keep link records between forecast services and other
// articles. Each one is described by a list macro of operations, from which QV_INTERFACE_SERVICE
// builds the interface, and by a second macro naming the table behind each number or record it
// carries. Both macros use the same parameter names, so a renamed parameter has to change in both.
// The Get functions find a service in a proxy list, for which the forward declaration here is
// enough.
class TListeProxiesServicesInvocables;

// The order of these lines is part of the protocol: an operation is known on the wire by its
// position, so a line inserted or moved renumbers those after it. ModifierServicePrev and
// ModifierRelationMatiereMEF each move one end of an existing link, so a link can be redirected
// without changing its number.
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
// ANumeroCree is listed in the conversions of both interfaces here but stands for a different
// table in each, which is why the conversions are kept per interface and not shared.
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

// Unlike the service above, this one has no operation that changes a link: moving a son to another
// father takes a Supprimer and a Creer, and the link gets a new number.
#define QV_METHODES_IServiceRelationServicesPrevisionnels(M)                                                 \
  M(void, CreerSurModele, (Const, TypeRelationServicesPrevisionnels, ARelationServicesPrevisionnels),      \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroServicePere), (Valeur, Cardinal, ANumeroServiceFils),            \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationServicesPrevisionnels))                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
// Father and son are both numbers of TXiServicePrevisionnel, so only their position in Creer,
// father first, tells them apart; swapping them still names valid articles.
QV_INTERFACE_SERVICE(IServiceRelationServicesPrevisionnels, "{ADC70AE4-6A76-415B-95B3-C96EA8FDF094}")

#define QV_CONVERSIONS_IServiceRelationServicesPrevisionnels(D)                         \
  D(Enregistrement, ARelationServicesPrevisionnels, TXiRelationServicesPrevisionnels) \
  D(Numero, ANumeroCree, TXiRelationServicesPrevisionnels)                            \
  D(Numero, ANumeroRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels)   \
  D(Numero, ATableauRelations.Elements, TXiRelationServicesPrevisionnels)             \
  D(Numero, ANumeroServicePere, TXiServicePrevisionnel)                               \
  D(Numero, ANumeroServiceFils, TXiServicePrevisionnel)

TRef<IServiceRelationServicesPrevisionnels> GetServiceRelationServicesPrevisionnels(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
