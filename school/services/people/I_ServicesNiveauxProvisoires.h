// Stand-ins, under the GUIDs of the services they stand for, of the services that the levels' and
// MEFs' changes and deletions and a weighting's deletion call, holding only the operations called
// (their positions are not the full interfaces', so they are registered for the server's own code
// only):
//
//   IServiceRelationOrientationNiveau.SupprimerTableau recorded (placeholder table)
//   IServiceRelationNiveauPeriodeNotation.Supprimer   the level/grading-period link, on its table
//   IServiceRelationStructureMatiereMEF.DetacherStructuresTableau   recorded
//
// (the forecast classes and their MEF links are real services, I_ServicesClassesPrev.h).
//
// Here too, as the levels' and MEFs' services reach them, the recording stand-ins of the annual
// appraisals, history evaluations, progressions, subject/MEF links, forecast services and
// structures (I_ServicesSuiviProvisoires.h lists them with the others).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/people/I_ServiceRelationMatiereMEF.h"
#include "school/services/people/I_ServicesClassesPrev.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The forms of operation the stand-ins share: an array deleted, an array given one number, one
// article deleted.
#define QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_TABLEAU_A_ZERO_PROVISOIRE_(M, Nom)                                                              \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauArticles), (Valeur, Cardinal, ANumero),      \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_SUPPRIMER_PROVISOIRE_(M) M(void, Supprimer, (Valeur, Cardinal, ANumeroArticle))

// Modifier: the yearly appraisal given another level.
#define QV_METHODES_IServiceAppreciationAnnuelle(M) \
  QV_SUPPRIMER_PROVISOIRE_(M) M(void, Modifier, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroNiveau))
QV_INTERFACE_SERVICE(IServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}")
// ModifierSurModele: the record read, its individual made the former teacher, written back
// (a placeholder table: the record's number and the former teacher are recorded).
#define QV_METHODES_IServiceEvaluationHistorique(M) \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)               \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroProfesseurHistorique))
QV_INTERFACE_SERVICE(IServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}")
#define QV_METHODES_IServiceProgression(M)                                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                    \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, CreerParDefautDeService, (Valeur, Cardinal, ANumeroService), (Out, Cardinal, ANumeroCree))
QV_INTERFACE_SERVICE(IServiceProgression, "{98FEDD67-6ACB-42DF-8CB9-CDDF30649B22}")
// The forecast structures: what the levels' and subject/MEF relations' changes call.
#define QV_METHODES_IServiceStructurePRV(M)                                                                  \
  M(void, CreerDeRelationMatiereMEF, (Valeur, Cardinal, ANumeroRelationMatiereMEF),                          \
    (Valeur, TypeGenreDureePrev, AGenreDuree), (Out, Cardinal, ANumeroCree))                                 \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANumeroDiscipline)) \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierDisciplineTableau) QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierNiveauTableau) \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierPonderationTableau)                                               \
  M(void, ModifierNombreClasses, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANombreClasses), \
    (Valeur, Boolean, AActualiserRelationsDiscipline))                                                       \
  M(void, ModifierNombreGroupes, (Valeur, Cardinal, ANumeroStructurePRV), (Valeur, Cardinal, ANombreGroupes), \
    (Valeur, Boolean, AActualiserRelationsDiscipline))                                                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStructurePRV))                                                \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceStructurePRV, "{F0771858-9D35-4085-A0C3-90E5C10DDB60}")
// The forecast services: what the subject/MEF relations, the reference lists, a weighting's
// deletion calls.
#define QV_METHODES_IServiceServicePrevisionnel(M)                                                         \
  M(void, CreerSurModele, (Const, TypeServicePrevisionnel, AServicePrevisionnel), (Out, Cardinal, ANumeroCree)) \
  M(void, CreerSelonRelationMatiereMEFPourClassePrev, (Valeur, Cardinal, ANumeroRelationMatiereMEF),       \
    (Valeur, Cardinal, ANumeroClassePrev), (Valeur, Boolean, ADesactive), (Out, Cardinal, ANumeroCree))     \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroDiscipline)) \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierDisciplineTableau)                                              \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, AEffectif)) \
  M(void, ModifierPonderation, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroPonderation)) \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierPonderationTableau)                                             \
  M(void, ModifierModaliteDElection, (Valeur, Cardinal, ANumeroServicePrevisionnel),                      \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                   \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Cardinal, ANumeroMatiere)) \
  M(void, ActualisationDureeClasseEntiere, (Valeur, Cardinal, ANumeroServicePrevisionnel),                \
    (Valeur, TypeDuree, ADureeClasseEntiere))                                                              \
  M(void, ActualisationDureeDedoublee, (Valeur, Cardinal, ANumeroServicePrevisionnel),                    \
    (Valeur, TypeDuree, ADureeDedoublee))                                                                  \
  M(void, ActualisationDureeReduite, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, TypeDuree, ADureeReduite)) \
  M(void, CreerFilsDePere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, ACreationManuelle)) \
  M(void, CreerSelonRelationClassePrevMEF, (Valeur, Cardinal, ANumeroRelationClassePrevMEF),              \
    (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                                         \
  M(void, ModifierPere, (Valeur, Cardinal, ANumeroServicePrevisionnel), (Valeur, Boolean, AEstPere),         \
    (Valeur, Cardinal, ANumeroServicePere))                                                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroServicePrevisionnel))                                        \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)                                                                      \
  M(TRef<IResultat>, ModifierEffectifTableau, (Const, TCardinalDynArray, ATableauServices),               \
    (Valeur, Cardinal, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, DetacherDAlignement, (Valeur, Cardinal, ANumeroServicePrevisionnel),                             \
    (Valeur, Boolean, AConserverProfesseurs))                                                              \
  M(TRef<IResultat>, DetacherTableauDAlignement, (Const, TCardinalDynArray, ATableauServices),            \
    (Valeur, Boolean, AConserverProfesseurs), (Valeur, TypeOptionOperationTableau, AOption))               \
  M(void, CreerDeMEFPourClassePrev, (Valeur, Cardinal, ANumeroMEF), (Valeur, Cardinal, ANumeroClassePrev))
QV_INTERFACE_SERVICE(IServiceServicePrevisionnel, "{76FC294B-8092-464C-A53E-8FBB0F46B77B}")

#define QV_METHODES_IServiceRelationOrientationNiveau(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationOrientationNiveau, "{5650693F-D055-4DB6-A604-268DDE2B32B3}")
#define QV_METHODES_IServiceRelationNiveauPeriodeNotation(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}")
#define QV_METHODES_IServiceRelationStructureMatiereMEF(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroStructure), (Valeur, Cardinal, ANumeroRelation),                \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, ModifierStructure, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF),                       \
    (Valeur, Cardinal, ANumeroStructure))                                                                  \
  M(void, ModifierRelationMatiereMEF, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF),              \
    (Valeur, Cardinal, ANumeroRelationMatiereMEF))                                                         \
  M(TRef<IResultat>, DetacherStructuresTableau, (Const, TCardinalDynArray, ATableauArticles),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationStructureMatiereMEF))
QV_INTERFACE_SERVICE(IServiceRelationStructureMatiereMEF, "{93E9A5B1-D0B6-4D05-B4F2-697FB2806350}")

}  // namespace qv
