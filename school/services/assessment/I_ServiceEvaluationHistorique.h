// The remote service of the competence evaluations of past years (assessment services):
// IServiceEvaluationHistorique, its operations in wire order (a client sends 3 + the position)
// and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceEvaluationHistorique(M)                                                          \
  M(void, CreerSurModele, (Const, TypeEvaluationHistorique, AEvaluationHistorique), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEvaluationHistorique),                                 \
    (Const, TypeEvaluationHistorique, AEvaluationHistorique))                                                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEvaluationHistorique))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauEvaluationsHistoriques),            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}")

#define QV_CONVERSIONS_IServiceEvaluationHistorique(D)                          \
  D(Enregistrement, AEvaluationHistorique, TXiEvaluationHistorique)             \
  D(Numero, ANumeroCree, TXiEvaluationHistorique)                               \
  D(Numero, ANumeroEvaluationHistorique, TXiEvaluationHistorique)               \
  D(Numero, ATableauEvaluationsHistoriques.Elements, TXiEvaluationHistorique)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceEvaluationHistorique> GetServiceEvaluationHistorique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
