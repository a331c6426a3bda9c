// The remote service of the students' results on the items of the competence evaluations
// (assessment services): IServiceRelationEvaluationEleve, its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article.
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.enregistrement.h"

namespace qv {

using TTypeRelationEvaluationEleveDynArray = std::vector<TypeRelationEvaluationEleve>;

#define QV_METHODES_IServiceRelationEvaluationEleve(M)                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroRelationEvaluationSousItem), (Valeur, Cardinal, ANumeroEleve),         \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TDateTime, ADateEvaluation), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNiveauDAcquisition, (Valeur, Cardinal, ANumeroRelationEvaluationEleve),                         \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition))                                                                \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, TCardinalDynArray, ATableauRelationsEvaluationEleve), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TypeOptionOperationTableau, AOption))                 \
  M(void, ModifierDateEvaluation, (Valeur, Cardinal, ANumeroRelationEvaluationEleve), (Valeur, TDateTime, ADateEvaluation)) \
  M(TRef<IResultat>, ModifierDateEvaluationTableau, (Const, TCardinalDynArray, ATableauRelationsEvaluationEleve), \
    (Valeur, TDateTime, ADateEvaluation), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierObservation, (Valeur, Cardinal, ANumeroRelationEvaluationEleve), (Const, String, AObservation))  \
  M(TRef<IResultat>, ModifierObservationTableau, (Const, TCardinalDynArray, ATableauRelationsEvaluationEleve),    \
    (Const, String, AObservation), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  M(void, CreerListe, (Const, TTypeRelationEvaluationEleveDynArray, ATableauRelationsEvaluationEleve))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEvaluationEleve))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEvaluationEleve),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEvaluationEleve, "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}")

// Not said here, declared by the service's constructor: ATableauRelationsEvaluationEleve, numbers
// of results but CreerListe's whole results (one name, two kinds).
#define QV_CONVERSIONS_IServiceRelationEvaluationEleve(D)                            \
  D(Numero, ANumeroCree, TXiRelationEvaluationEleve)                                 \
  D(Numero, ANumeroRelationEvaluationEleve, TXiRelationEvaluationEleve)              \
  D(Numero, ANumeroRelationEvaluationSousItem, TXiRelationEvaluationSousItem)        \
  D(Numero, ANumeroEleve, TXiEleve)                                                  \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEvaluationEleve> GetServiceRelationEvaluationEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
