// The teacher rights profiles' enumerations and their rights records (the record of a profile is
// declared by TableDor_AutorisationProfesseur.schema).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2)

// The published web tabs.
QV_ENUMERATION(TypeGenreOngletInternet, Onglet_General_Racine, _Onglet_General_Accueil,
               Onglet_General_VieEtablissement, Onglet_General_Notes, Onglet_General_Bulletins,
               Onglet_General_VieScolaire, Onglet_General_MesDonnees, _Onglet_Accueil, Onglet_Actualites,
               Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_Releve, Onglet_Bulletin, Onglet_Orientation,
               Onglet_Saisie_Orientation, Onglet_EmploiDuTemps, Onglet_CahierDeTexte, Onglet_Remplacements,
               Onglet_Absences, Onglet_Dossier, Onglet_Compte, Onglet_CompteEleve, Onglet_Saisie_Notes,
               _Onglet_Saisie_Notes_Groupe, Onglet_Saisie_AppreciationsBulletin,
               _Onglet_Saisie_AppreciationsBulletin_Groupe, Onglet_Saisie_AppreciationsGenerales,
               Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_Saisie_AppreciationsReleve,
               _Onglet_Saisie_AppreciationsReleve_Groupe, Onglet_General_Options_Generales,
               Onglet_Telecharger_Veltrac_Client, Onglet_FicheBrevet, Onglet_CompteGadget, Onglet_InfoMedicale,
               Onglet_EquipePedagogique, Onglet_GraphiqueResultat, Onglet_General_Resultats,
               Onglet_General_Orientations, Onglet_ConseilDeClasse, Onglet_Saisie_AppreciationDeFinDeStage,
               Onglet_General_DansLaClasse, Onglet_SuiviPluriannuel, Onglet_Competences_Releve,
               Onglet_InfoScolarite, Onglet_CahierDeTextes_Contenu, Onglet_CahierDeTextes_TravailAFaire,
               Onglet_InfosPerso, Onglet_B2I_ParEleve, Onglet_B2I_ParPilier, Onglet_General_Stage,
               Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Onglet_Envoi_Email_Etablissement,
               Onglet_General_Competences, Onglet_Evaluation, Onglet_General_Brevet,
               Onglet_General_EquipePedagogique, Onglet_General_EmploiDuTemps, Onglet_EmploiDuTempsClasse,
               Onglet_General_CahierDeTextes, Onglet_CahierDeTextesClasse, Onglet_FicheScolaire,
               Onglet_ResultatClasses, Onglet_ListeEvaluation, Onglet_ListePersonnelEtablissement,
               Onglet_ListeEvaluationHistorique, Onglet_Punitions, Onglet_Entreprise, Onglet_Competences_Grille,
               Onglet_CahierDeTexte_Progression, Onglet_Dispenses, Onglet_AbsencesEtRetards,
               Onglet_SuivisAbsenceRetard, Onglet_Affectation_Progression)
using TypeGenresOngletInternet = TEnsemble<TypeGenreOngletInternet>;

// The rights records are packed.
#define QV_CHAMPS_TypeAutorisationProfPrincipal(C) \
  C(Boolean, SaisieAppGenerale)                    \
  C(Boolean, ModifAppAutresProfs)                  \
  C(Boolean, ModifPhotoEleve)                      \
  C(Boolean, ImpressionBulletin)                   \
  C(Boolean, SaisieOrientation)                    \
  C(Boolean, ModifierMaquetteReleve)               \
  C(Boolean, AccesModeConseilDeClasse)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationProfPrincipal)

#define QV_CHAMPS_TypeAutorisationDastrel(C)             \
  C(Boolean, SaisieNotes)                                \
  C(Boolean, CreationSousService)                        \
  C(Boolean, AccesOrientation)                           \
  C(Boolean, AccesHistorique)                            \
  C(Boolean, AccesAssistantSaisie)                       \
  C(Boolean, AccesCorrecteurOrthographique)              \
  C(Boolean, SaisirNiveauA2)                             \
  C(Boolean, SaisirB2i)                                  \
  C(TypeAutorisationProfPrincipal, AutProfPrincipal)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationDastrel)

#define QV_CHAMPS_TypeAutorisationAbsence(C) \
  C(Boolean, AccederToutesAbsences)          \
  C(Boolean, AccederAbsencesSemaineEnCours)  \
  C(Cardinal, NbSemainesAvant)               \
  C(Cardinal, NbSemainesApres)               \
  C(Boolean, AutoriserSaisie)                \
  C(Cardinal, SaisieNbJoursAvant)            \
  C(Boolean, AccederStatistiqueParClasse)    \
  C(Boolean, SaisirAbsenceHorsDeSesCours)    \
  C(Boolean, SaisieAbsenceOuverte)           \
  C(Boolean, SaisieSimplifiee)               \
  C(Boolean, SaisieExclusion)                \
  C(Boolean, SaisieAutrePunition)            \
  C(Boolean, SaisieAbsenceDemiPension)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationAbsence)

#define QV_CHAMPS_TypeAutorisationPunition(C) \
  C(Boolean, AccesPunitions)                  \
  C(Boolean, SaisiePunitions)                 \
  C(Boolean, CreerMotif)                      \
  C(Boolean, AccesStatsPunitions)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationPunition)

#define QV_CHAMPS_TypeAutorisationSanction(C) \
  C(Boolean, AccesSanctions)                  \
  C(Boolean, SaisieSanctions)                 \
  C(Boolean, AccesStatsSanctions)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationSanction)

#define QV_CHAMPS_TypeAutorisationCahierDeTexte(C) \
  C(Boolean, SaisieCahierDeTexte)                  \
  C(Boolean, ToutConsulter)                        \
  C(Boolean, JoindreDocument)                      \
  C(Integer, TailleMaxDocJoint)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationCahierDeTexte)

#define QV_CHAMPS_TypeAutorisationNet(C) \
  C(Boolean, AccesLoginEleve)            \
  C(Boolean, AccesActualites)            \
  C(Boolean, SaisirActualites)           \
  C(Boolean, SaisirFournituresScolaires)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationNet)

#define QV_CHAMPS_TypeAutorisationStage(C) \
  C(Boolean, ConsulterStage)               \
  C(Boolean, LimiterConsultEleves)         \
  C(Boolean, LimiterConsultClasse)         \
  C(Boolean, SaisieStage)                  \
  C(Boolean, LimiterSaisieEleves)          \
  C(Boolean, LimiterSaisieClasse)          \
  C(Boolean, AccesOffreDeStage)            \
  C(Boolean, SaisieOffreDeStage)           \
  C(Boolean, AccesSession)                 \
  C(Boolean, SaisieSession)                \
  C(Boolean, AccesEntreprise)              \
  C(Boolean, SaisieEntreprise)             \
  C(Boolean, AccesMaitreDeStage)           \
  C(Boolean, SaisieMaitreDeStage)          \
  C(Boolean, SaisieSuivi)                  \
  C(Boolean, PublipostageConvention)       \
  C(Boolean, ModifierConvention)           \
  C(Boolean, PublipostageAbsence)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationStage)

#define QV_CHAMPS_TypeAutorisationCompetence(C) \
  C(Boolean, SaisirCompetences)                 \
  C(Boolean, SaisirPilier1)                     \
  C(Boolean, SaisirNiveauA2)                    \
  C(Boolean, SaisirPilier3)                     \
  C(Boolean, SaisirPilier4)                     \
  C(Boolean, SaisirPilier5)                     \
  C(Boolean, SaisirPilier6)                     \
  C(Boolean, SaisirPilier7)                     \
  C(Boolean, SaisirPilierPerso)                 \
  C(Boolean, CreerGrille)                       \
  C(Boolean, ModifierGrille)                    \
  C(Boolean, SaisirEvaluations)                 \
  C(Boolean, ValiderItems)                      \
  C(Boolean, ValiderCompetences)                \
  C(Boolean, AccesRecapitulatif)                \
  C(Boolean, AccesBilanClasse)                  \
  C(Boolean, ValiderPalier)                     \
  C(Boolean, AccesNonAttibue)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationCompetence)

#define QV_CHAMPS_TypeAutorisationModeEnseignant(C)        \
  C(Boolean, SaisieNotes)                                  \
  C(Boolean, CreationSousService)                          \
  C(Boolean, AccesServiceAutreProfs)                       \
  C(Boolean, MasquerAppreciation)                          \
  C(Boolean, AccesOrientation)                             \
  C(Boolean, AccesDossierEleve)                            \
  C(Boolean, AccesStage)                                   \
  C(Boolean, AccesFicheInfirmerie)                         \
  C(Boolean, AccesDossierVieScolaire)                      \
  C(Boolean, CreerDossierVieScolaire)                      \
  C(Boolean, ModifierDossierVieScolaire)                   \
  C(Boolean, CreerMotifDossierVieScolaire)                 \
  C(Boolean, AccesPhotoEleve)                              \
  C(Boolean, AccesHistorique)                              \
  C(Boolean, AccesToutBulletin)                            \
  C(Boolean, AccesAgenda)                                  \
  C(Boolean, SaisieAgenda)                                 \
  C(Boolean, UniquementMesEvenements)                      \
  C(Boolean, UniquementPublicDEvenements)                  \
  C(Boolean, ModifToutEvenement)                           \
  C(Boolean, AccesMenu)                                    \
  C(Boolean, AccesAssistantSaisie)                         \
  C(Boolean, AccesCorrecteurOrthographique)                \
  C(TypeAutorisationAbsence, AutAbsence)                   \
  C(TypeAutorisationPunition, AutPunition)                 \
  C(TypeAutorisationSanction, AutSanction)                 \
  C(TypeAutorisationCahierDeTexte, AutCahierDeTexte)       \
  C(TypeAutorisationProfPrincipal, AutProfPrincipal)       \
  C(Boolean, ImportDastrel)                                \
  C(Boolean, DeciderReceptionMailParents)                  \
  C(Boolean, AutoriserEnvoieMailEtablissement)             \
  C(Boolean, AutoriserTelechargementClient)                \
  C(TypeAutorisationNet, AutNet)                           \
  C(Boolean, AccesNotesEtDevoirs)                          \
  C(Boolean, ModifierFicheService)                         \
  C(Boolean, ModifCoefGeneral)                             \
  C(Boolean, AccesTrombinoProf)                            \
  C(Boolean, AccesEmploiDuTemps)                           \
  C(Boolean, AccesFicheResponsables)                       \
  C(TypeAutorisationCompetence, AutCompetence)             \
  C(TypeAutorisationStage, AutStage)                       \
  C(Boolean, AccesExportICAL)                              \
  C(Boolean, ModifierFicheProf)                            \
  C(Boolean, AccesSimulation)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationModeEnseignant)

}  // namespace qv
