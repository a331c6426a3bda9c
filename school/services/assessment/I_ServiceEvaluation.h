// The remote service of the competence evaluations (assessment services): IServiceEvaluation, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The author travels with the tables of TypeGenreIndividu and the resource with those
// of TypeGenreRessource, declared by the service's constructor.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Evaluation.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceEvaluation(M)                                                                       \
  M(void, CreerSurModele, (Const, TypeEvaluation, AEvaluation), (Out, Cardinal, ANumeroCree))                    \
  M(void, CreerDeProfesseur, (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu),   \
    (Valeur, Cardinal, ANumeroService), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                 \
  M(void, CreerDePersonnel, (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu),    \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Cardinal, ANumeroRessource),                         \
    (Valeur, Cardinal, ANumeroMatiere), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                 \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroEvaluation), (Const, String, ALibelle))                     \
  M(void, ModifierDescriptif, (Valeur, Cardinal, ANumeroEvaluation), (Const, String, ADescriptif))               \
  M(void, ModifierDateValidation, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, TDateTime, ADateValidation))   \
  M(void, ModifierAcquiseParDefaut, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Boolean, AAcquiseParDefaut)) \
  M(void, ModifierServiceLVE, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Cardinal, ANumeroServiceLVE))      \
  M(void, ModifierDatePublication, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, TDateTime, ADatePublication)) \
  M(void, ModifierPrive, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Boolean, APrive))                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEvaluation))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauEvaluations),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceEvaluation, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}")

#define QV_CONVERSIONS_IServiceEvaluation(D)                  \
  D(Enregistrement, AEvaluation, TXiEvaluation)               \
  D(Numero, ANumeroCree, TXiEvaluation)                       \
  D(Numero, ANumeroEvaluation, TXiEvaluation)                 \
  D(Numero, ATableauEvaluations.Elements, TXiEvaluation)      \
  D(Numero, ANumeroService, TXiService)                       \
  D(Numero, ANumeroServiceLVE, TXiService)                    \
  D(Numero, ANumeroMatiere, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceEvaluation> GetServiceEvaluation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
