// The remote service of the items of the competence evaluations, each a sub-item or a competence
// (assessment services): IServiceRelationEvaluationSousItem, its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. The evaluation travels
// with the tables of TypeGenreEvaluation, declared by the service's constructor.
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.enregistrement.h"

namespace qv {

using TTypeRelationEvaluationSousItemDynArray = std::vector<TypeRelationEvaluationSousItem>;

#define QV_METHODES_IServiceRelationEvaluationSousItem(M)                                                        \
  M(void, CreerAvecSousItem, (Valeur, TypeGenreEvaluation, AGenreEvaluation), (Valeur, Cardinal, ANumeroEvaluation), \
    (Valeur, Cardinal, ANumeroSousItem), (Out, Cardinal, ANumeroCree))                                            \
  M(void, CreerAvecCompetence, (Valeur, TypeGenreEvaluation, AGenreEvaluation),                                   \
    (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Cardinal, ANumeroCompetence), (Out, Cardinal, ANumeroCree))  \
  M(void, CreerListe, (Const, TTypeRelationEvaluationSousItemDynArray, ATableauRelationsEvaluationSousItem))      \
  M(void, PostTraitementSurAcquisParDefaut, (Valeur, TypeGenreEvaluation, AGenreEvaluation),                      \
    (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Cardinal, ANumeroRelationESI))                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEvaluationSousItem))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEvaluationSousItem),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEvaluationSousItem, "{78F46208-22FE-4B0D-8C23-C12A9EDA154C}")

// Not said here, declared by the service's constructor: ATableauRelationsEvaluationSousItem, whole
// items for CreerListe but numbers for SupprimerTableau (one name, two kinds).
#define QV_CONVERSIONS_IServiceRelationEvaluationSousItem(D)                          \
  D(Numero, ANumeroCree, TXiRelationEvaluationSousItem)                               \
  D(Numero, ANumeroRelationEvaluationSousItem, TXiRelationEvaluationSousItem)         \
  D(Numero, ANumeroRelationESI, TXiRelationEvaluationSousItem)                        \
  D(Numero, ANumeroSousItem, TXiSousItem)                                             \
  D(Numero, ANumeroCompetence, TXiCompetence)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEvaluationSousItem> GetServiceRelationEvaluationSousItem(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
