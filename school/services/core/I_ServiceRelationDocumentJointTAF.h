// The remote service of the links between an attached document and a homework-book element (a
// lesson content or a homework): IServiceRelationDocumentJointTAF, its operations in wire order
// (a client sends 3 + the position). The table refuses a second link of one document to one
// element. The element's number travels raw: its table depends on the genre sent beside it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_RelationDocumentJointTAF.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationDocumentJointTAF(M)                                                     \
  M(void, Creer, (Valeur, Cardinal, ANumeroDocumentJoint), (Valeur, TypeGenreElementCDT, AGenreElementCDT), \
    (Valeur, Cardinal, ANumeroElementCDT), (Out, Cardinal, ANumeroCree))                                    \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationDocumentJointTAF),                                    \
    (Const, TypeRelationDocumentJointTAF, ARelationDocumentJointTAF))                                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationDocumentJointTAF), (Valeur, Boolean, ASuppressionElementCDT)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsDocumentJointTAF),       \
    (Valeur, Boolean, ASuppressionElementCDT), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationDocumentJointTAF, "{89B996CA-F0A0-46D4-9EB1-1D30C9556461}")

#define QV_CONVERSIONS_IServiceRelationDocumentJointTAF(D)                        \
  D(Numero, ANumeroDocumentJoint, TXiDocumentJoint)                               \
  D(Numero, ANumeroCree, TXiRelationDocumentJointTAF)                             \
  D(Numero, ANumeroRelationDocumentJointTAF, TXiRelationDocumentJointTAF)         \
  D(Enregistrement, ARelationDocumentJointTAF, TXiRelationDocumentJointTAF)       \
  D(Numero, ATableauRelationsDocumentJointTAF.Elements, TXiRelationDocumentJointTAF)

TRef<IServiceRelationDocumentJointTAF> GetServiceRelationDocumentJointTAF(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
