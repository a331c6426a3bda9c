// The remote service of the students' mentions and comments per grading period (assessment
// services): IServiceRelationPeriodeNotationEleve, its operations in wire order (a client sends
// 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationPeriodeNotationEleve(M)                                                   \
  M(void, CreerSurModele, (Const, TypeRelationPeriodeNotationEleve, ARelationPeriodeNotationEleve),           \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPeriodeNotation),                \
    (Valeur, Cardinal, ANumeroMention), (Out, Cardinal, ANumeroCree))                                         \
  M(void, ModifierPeriodeNotation, (Valeur, Cardinal, ANumeroRelationPeriodeNotationEleve),                   \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                               \
  M(void, ModifierMention, (Valeur, Cardinal, ANumeroRelationPeriodeNotationEleve), (Valeur, Cardinal, ANumeroMention)) \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroRelationPeriodeNotationEleve), (Const, String, ACommentaire)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPeriodeNotationEleve))                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationEleve, "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}")

#define QV_CONVERSIONS_IServiceRelationPeriodeNotationEleve(D)                              \
  D(Enregistrement, ARelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve)         \
  D(Numero, ANumeroCree, TXiRelationPeriodeNotationEleve)                                   \
  D(Numero, ANumeroRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve)           \
  D(Numero, ATableauRelations.Elements, TXiRelationPeriodeNotationEleve)                    \
  D(Numero, ANumeroEleve, TXiEleve)                                                         \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                                     \
  D(Numero, ANumeroMention, TXiMention)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationPeriodeNotationEleve> GetServiceRelationPeriodeNotationEleve(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
