// The staff rights profiles' remote service: creating, renaming and deleting profiles and
// setting each right of one connection mode.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// One setter of one right: (profile number, connection mode, value).
#define QV_SETTER_AUTORISATION_PERSONNEL(M, Nom)                                                  \
  M(void, Nom, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                                   \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))

// The setters in slot order.
#define QV_SETTERS_IServiceAutorisationPersonnel(M, S)                                            \
  S(M, ModifierAutAbsence_AutoriserSaisieAbsence)                                                \
  S(M, ModifierAutAbsence_ConsulterAbsence)                                                      \
  S(M, ModifierAutAbsence_ConsulterDispense)                                                     \
  S(M, ModifierAutAbsence_AutoriserSaisie_Dispense)                                              \
  S(M, ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer)                                 \
  S(M, ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension)                                    \
  S(M, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel)                                          \
  S(M, ModifierAutAbsence_AutoriserSaisie_Suivi)                                                 \
  S(M, ModifierAutAbsence_SaisieSimplifiee)                                                      \
  S(M, ModifierAutAbsence_ModifierMotifs)                                                        \
  S(M, ModifierAutAbsence_ModifierAbsencesRepas)                                                 \
  S(M, ModifierAutAbsence_ModifierAbsencesInternat)                                              \
  S(M, ModifierAutAbsence_AutoriserEnvoiCourrier)                                                \
  S(M, ModifierAutAbsence_AutoriserEnvoiSMS)                                                     \
  S(M, ModifierAutCompetence_AccesCompetences)                                                   \
  S(M, ModifierAutCompetence_AccesPilier1)                                                       \
  S(M, ModifierAutCompetence_AccesPilier2)                                                       \
  S(M, ModifierAutCompetence_AccesPilier3)                                                       \
  S(M, ModifierAutCompetence_AccesPilier4)                                                       \
  S(M, ModifierAutCompetence_AccesPilier5)                                                       \
  S(M, ModifierAutCompetence_AccesPilier6)                                                       \
  S(M, ModifierAutCompetence_AccesPilier7)                                                       \
  S(M, ModifierAutCompetence_AccesPilierPerso)                                                   \
  S(M, ModifierAutCompetence_SaisirEvaluations)                                                  \
  S(M, ModifierAutCompetence_ValiderItems)                                                       \
  S(M, ModifierAutCompetence_ValiderCompetences)                                                 \
  S(M, ModifierAutPunition_ConsulterRetenuesEtTIG)                                               \
  S(M, ModifierAutVieEtablissement_ConsulterActualites)                                          \
  S(M, ModifierAutVieEtablissement_SaisirActualites)                                             \
  S(M, ModifierAutVieEtablissement_ConsulterMenus)                                               \
  S(M, ModifierAutVieEtablissement_ConsulterAgenda)                                              \
  S(M, ModifierAutVieEtablissement_ModifierAgendas)                                              \
  S(M, ModifierAutVieEtablissement_UniquementMesEvenements)                                      \
  S(M, ModifierAutInfos_ModifierFichePersonnel)                                                  \
  S(M, ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement)                                    \
  S(M, ModifierAutInfos_EstAutoriseATelechargerClient)

#define QV_METHODES_IServiceAutorisationPersonnel(M)                                              \
  M(void, CreerSurModele, (Const, TypeAutorisationPersonnel, AAutorisationPersonnel),            \
    (Out, Cardinal, ANumeroCree))                                                                \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                        \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                            \
    (Const, TypeAutorisationPersonnel, AAutorisationPersonnel))                                  \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAutorisationPersonnel), (Const, String, ALibelle)) \
  M(void, ModifierSaisieAutorisee, (Valeur, Cardinal, ANumeroAutorisationPersonnel),             \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, ASaisieAutorisee)) \
  QV_SETTERS_IServiceAutorisationPersonnel(M, QV_SETTER_AUTORISATION_PERSONNEL)                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAutorisationPersonnel))                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAutorisationsPersonnel), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAutorisationPersonnel, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceAutorisationPersonnel> GetServiceAutorisationPersonnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
