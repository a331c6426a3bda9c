// The staff rights profiles' remote service: creating, renaming and deleting profiles and
// setting each right of one connection mode. The service is declared in
// ServiceAutorisationPersonnel.service, whose operations are these, in this order (its written
// class checks it); the interface stays written here, where the services of other folders reach
// it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Gives callers a typed interface for editing staff rights profiles through a proxy list. One
// macro lists the operations, QV_INTERFACE_SERVICE receives the interface's name and GUID, and the
// getter then hands the interface out from a TListeProxiesServicesInvocables. A caller creates a
// profile from a label alone or from a full record, and uses the number it gets back in the later
// calls that change or delete the profile. Changes come at three grains: the whole record, the
// label, or one right in one connection mode. The proxy list is only pointed to here, so code that
// looks inside it needs its full definition.
class TListeProxiesServicesInvocables;

// An entry gives M a return type, an operation name, then one parenthesised group per parameter:
// passing mode, type, name. The parentheses keep a group's commas from splitting it into several
// macro arguments. The operations from ModifierAutAbsence_AutoriserSaisieAbsence to
// ModifierAutInfos_EstAutoriseATelechargerClient share one signature, so the compiler cannot
// notice a call to the wrong right: only name and position tell them apart. Granting a right to
// profile 12 in two modes takes two calls, (12, first mode, true) and (12, second mode, true). A
// new right goes at the same place in the .service declaration, because the two orders must agree.
#define QV_METHODES_IServiceAutorisationPersonnel(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeAutorisationPersonnel, AAutorisationPersonnel),                                 \
    (Out, Cardinal, ANumeroCree))                                                                                     \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                                                 \
    (Const, TypeAutorisationPersonnel, AAutorisationPersonnel))                                                       \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroAutorisationPersonnel), (Const, String, ALibelle))               \
  M(void, ModifierSaisieAutorisee, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                                  \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, ASaisieAutorisee))                      \
  M(void, ModifierAutAbsence_AutoriserSaisieAbsence, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_ConsulterAbsence, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_ConsulterDispense, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                     \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserSaisie_Dispense, (Valeur, Cardinal, ANumeroAutorisationPersonnel),              \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer, (Valeur, Cardinal, ANumeroAutorisationPersonnel), \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension, (Valeur, Cardinal, ANumeroAutorisationPersonnel),    \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, (Valeur, Cardinal, ANumeroAutorisationPersonnel),          \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserSaisie_Suivi, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                 \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_SaisieSimplifiee, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_ModifierMotifs, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                        \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_ModifierAbsencesRepas, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                 \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_ModifierAbsencesInternat, (Valeur, Cardinal, ANumeroAutorisationPersonnel),              \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserEnvoiCourrier, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutAbsence_AutoriserEnvoiSMS, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                     \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesCompetences, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                   \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier1, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier2, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier3, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier4, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier5, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier6, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilier7, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_AccesPilierPerso, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                   \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_SaisirEvaluations, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                  \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_ValiderItems, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                       \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutCompetence_ValiderCompetences, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                 \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutPunition_ConsulterRetenuesEtTIG, (Valeur, Cardinal, ANumeroAutorisationPersonnel),               \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_ConsulterActualites, (Valeur, Cardinal, ANumeroAutorisationPersonnel),          \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_SaisirActualites, (Valeur, Cardinal, ANumeroAutorisationPersonnel),             \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_ConsulterMenus, (Valeur, Cardinal, ANumeroAutorisationPersonnel),               \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_ConsulterAgenda, (Valeur, Cardinal, ANumeroAutorisationPersonnel),              \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_ModifierAgendas, (Valeur, Cardinal, ANumeroAutorisationPersonnel),              \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutVieEtablissement_UniquementMesEvenements, (Valeur, Cardinal, ANumeroAutorisationPersonnel),      \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutInfos_ModifierFichePersonnel, (Valeur, Cardinal, ANumeroAutorisationPersonnel),                  \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement, (Valeur, Cardinal, ANumeroAutorisationPersonnel),    \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, ModifierAutInfos_EstAutoriseATelechargerClient, (Valeur, Cardinal, ANumeroAutorisationPersonnel),           \
    (Valeur, TypeModeConnectionPersonnel, AModeConnection), (Valeur, Boolean, AValeur))                               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAutorisationPersonnel))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAutorisationsPersonnel),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
// The last entry of the list ends without a backslash; one there would pull this line into the
// macro, and the interface would not be declared. For the same reason a // comment cannot stand
// inside the list: the joined lines would make it swallow the entries after it. The name given
// here is also the ending of the list's macro name, so a renaming touches both, and the getter
// below. The GUID is the key of the getter's search: a new interface copied from this one needs
// its own, or two services would answer to the same key.
QV_INTERFACE_SERVICE(IServiceAutorisationPersonnel, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceAutorisationPersonnel> GetServiceAutorisationPersonnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
