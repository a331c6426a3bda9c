// The stored layouts of the teacher rights profiles ("AUTORISATIONPROFESSEUR"), packed,
// little-endian.
//
// Current, TypeNetAutorisationProfesseur (284 bytes):
//   0 Ident (4)   4 OrigineCreation (4, the ordinal)   8 Libelle (4, a text)   12 AutDastrel (15)
//   27 AutModeEnseignant (119)   146 AutInternet (119)   265 AutKrt (4, a byte array)
//   269 DeconnexionAuto (1)   270 DelaiDeconnexion (4)   274 OngletsPublies (10, a set)
// Older layouts (read only), the teaching-mode records named by their layouts:
//   Avant21_0_0 (267)        ... 27 AutModeEnseignant (111) 138 AutInternet (111) 249 AutKrt
//                            253 DeconnexionAuto 254 DelaiDeconnexion 258 OngletsPublies (9)
//   KRTAvant20_0_0 (228)     ... 27 (96) 123 (96) 219 AutKrt 223 DeconnexionAuto 224 Delai
//   KRTAvant16_0_2 (223)     the same without DeconnexionAuto and DelaiDeconnexion
//   VLTAvant20_0_0 (247)     ... 27 (108) 135 (108) 243 AutKrt
//   VLTAvant12_0_0 (253)     0 Ident 4 Libelle (62, 16-bit length + 30 UTF-16 units)
//                            66 AutDastrel 81 (86) 167 (86)
//   VLTAvant11_0_0 (212)     0 Ident 4 Libelle (31, a length byte + 30 one-byte characters)
//                            35 AutDastrel (15, then 2 padding bytes) 52 (80) 132 (80)
//   VLTAvant10_0_1 (196)     the same with teaching-mode records of 72 bytes: 52 (72) 124 (72)
// The records before 12 are aligned, their padding bytes read and ignored.
// A field of the same name is copied; a right an older record lacks is False, with the
// exceptions each conversion states.
#pragma once

#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "store/NetXiDor.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

#define QV_CHAMPS_TypeNetAutorisationProfesseur(C)       \
  C(Cardinal, Ident)                                     \
  C(Cardinal, OrigineCreation)                           \
  C(String, Libelle)                                     \
  C(TypeAutorisationDastrel, AutDastrel)                 \
  C(TypeAutorisationModeEnseignant, AutModeEnseignant)   \
  C(TypeAutorisationModeEnseignant, AutInternet)         \
  C(TBytes, AutKrt)                                      \
  C(Boolean, DeconnexionAuto)                            \
  C(Cardinal, DelaiDeconnexion)                          \
  C(TypeGenresOngletInternet, OngletsPublies)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseur)

// The sixteen first flags of the teaching-mode records before 21.
#define QV_CHAMPS_MODE_ENSEIGNANT_DEBUT_ANCIEN(C) \
  C(Boolean, SaisieNotes)                         \
  C(Boolean, CreationSousService)                 \
  C(Boolean, AccesServiceAutreProfs)              \
  C(Boolean, MasquerAppreciation)                 \
  C(Boolean, AccesOrientation)                    \
  C(Boolean, AccesDossierEleve)                   \
  C(Boolean, AccesStage)                          \
  C(Boolean, AccesFicheInfirmerie)                \
  C(Boolean, AccesDossierVieScolaire)             \
  C(Boolean, AccesPhotoEleve)                     \
  C(Boolean, AccesHistorique)                     \
  C(Boolean, AccesToutBulletin)                   \
  C(Boolean, AccesAgenda)                         \
  C(Boolean, AccesMenu)                           \
  C(Boolean, AccesAssistantSaisie)                \
  C(Boolean, AccesCorrecteurOrthographique)

// From AutAbsence to AccesFicheResponsables in the records of 12.0.0 to 21 (55 bytes).
#define QV_CHAMPS_MODE_ENSEIGNANT_ABSENCE_A_FICHE(C)     \
  C(TypeAutorisationAbsence, AutAbsence)                 \
  C(TypeAutorisationPunition, AutPunition)               \
  C(TypeAutorisationSanction, AutSanction)               \
  C(TypeAutorisationCahierDeTexte, AutCahierDeTexte)     \
  C(TypeAutorisationProfPrincipal, AutProfPrincipal)     \
  C(Boolean, ImportDastrel)                              \
  C(Boolean, DeciderReceptionMailParents)                \
  C(TypeAutorisationNet, AutNet)                         \
  C(Boolean, AccesNotesEtDevoirs)                        \
  C(Boolean, ModifierFicheService)                       \
  C(Boolean, ModifCoefGeneral)                           \
  C(Boolean, AccesTrombinoProf)                          \
  C(Boolean, AccesEmploiDuTemps)                         \
  C(Boolean, AccesFicheResponsables)

// Up to AccesFicheResponsables in the records of 12.0.0 to 20 (71 bytes).
#define QV_CHAMPS_MODE_ENSEIGNANT_MILIEU_ANCIEN(C) \
  QV_CHAMPS_MODE_ENSEIGNANT_DEBUT_ANCIEN(C)        \
  QV_CHAMPS_MODE_ENSEIGNANT_ABSENCE_A_FICHE(C)

#define QV_CHAMPS_TypeNetAutorisationModeEnseignantAvant21(C) \
  QV_CHAMPS_MODE_ENSEIGNANT_DEBUT_ANCIEN(C)                   \
  C(Boolean, CreerDossierVieScolaire)                         \
  C(Boolean, ModifierDossierVieScolaire)                      \
  QV_CHAMPS_MODE_ENSEIGNANT_ABSENCE_A_FICHE(C)                \
  C(TypeAutorisationCompetence, AutCompetence)                \
  C(TypeAutorisationStage, AutStage)                          \
  C(Boolean, AccesExportICAL)                                 \
  C(Boolean, ModifierFicheProf)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationModeEnseignantAvant21)

#define QV_CHAMPS_TypeNetAutorisationCompetenceKRTAvant20(C) \
  C(Boolean, SaisirCompetences)                              \
  C(Boolean, SaisirPilier1)                                  \
  C(Boolean, SaisirNiveauA2)                                 \
  C(Boolean, SaisirPilier3)                                  \
  C(Boolean, SaisirPilier4)                                  \
  C(Boolean, SaisirPilier5)                                  \
  C(Boolean, SaisirPilier6)                                  \
  C(Boolean, SaisirPilier7)                                  \
  C(Boolean, SaisirPilierPerso)                              \
  C(Boolean, SaisirGrille)                                   \
  C(Boolean, SaisirSousItems)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationCompetenceKRTAvant20)

#define QV_CHAMPS_TypeNetAutorisationStageKRTAvant20(C) \
  C(Boolean, ConsulterStage)                            \
  C(Boolean, SaisieStage)                               \
  C(Boolean, AccesOffreDeStage)                         \
  C(Boolean, SaisieOffreDeStage)                        \
  C(Boolean, AccesSession)                              \
  C(Boolean, SaisieSession)                             \
  C(Boolean, AccesEntreprise)                           \
  C(Boolean, SaisieEntreprise)                          \
  C(Boolean, AccesMaitreDeStage)                        \
  C(Boolean, SaisieMaitreDeStage)                       \
  C(Boolean, SaisieSuivi)                               \
  C(Boolean, PublipostageConvention)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationStageKRTAvant20)

#define QV_CHAMPS_TypeNetAutorisationModeEnseignantKRTAvant20(C)  \
  QV_CHAMPS_MODE_ENSEIGNANT_MILIEU_ANCIEN(C)                      \
  C(TypeNetAutorisationCompetenceKRTAvant20, AutCompetence)       \
  C(TypeNetAutorisationStageKRTAvant20, AutStage)                 \
  C(Boolean, AccesExportICAL)                                     \
  C(Boolean, ModifierFicheProf)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationModeEnseignantKRTAvant20)

#define QV_CHAMPS_TypeNetAutorisationStageVLTAvant20(C) \
  C(Boolean, ConsulterStage)                            \
  C(Boolean, LimiterConsultEleves)                      \
  C(Boolean, LimiterConsultClasse)                      \
  C(Boolean, SaisieStage)                               \
  C(Boolean, LimiterSaisieEleves)                       \
  C(Boolean, LimiterSaisieClasse)                       \
  C(Boolean, AccesOffreDeStage)                         \
  C(Boolean, SaisieOffreDeStage)                        \
  C(Boolean, AccesSession)                              \
  C(Boolean, SaisieSession)                             \
  C(Boolean, AccesEntreprise)                           \
  C(Boolean, SaisieEntreprise)                          \
  C(Boolean, AccesMaitreDeStage)                        \
  C(Boolean, SaisieMaitreDeStage)                       \
  C(Boolean, SaisieSuivi)                               \
  C(Boolean, PublipostageConvention)                    \
  C(Boolean, PublipostageAbsence)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationStageVLTAvant20)

#define QV_CHAMPS_TypeNetAutorisationModeEnseignantVLTAvant20(C)  \
  QV_CHAMPS_MODE_ENSEIGNANT_MILIEU_ANCIEN(C)                      \
  C(TypeAutorisationCompetence, AutCompetence)                    \
  C(TypeNetAutorisationStageVLTAvant20, AutStage)                 \
  C(Boolean, AccesExportICAL)                                     \
  C(Boolean, ModifierFicheProf)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationModeEnseignantVLTAvant20)

#define QV_CHAMPS_TypeNetAutorisationAbsenceVLTAvant12(C) \
  C(Boolean, AccederToutesAbsences)                       \
  C(Boolean, AccederAbsencesSemaineEnCours)               \
  C(Cardinal, NbSemainesAvant)                            \
  C(Cardinal, NbSemainesApres)                            \
  C(Boolean, AutoriserSaisie)                             \
  C(Cardinal, SaisieNbJoursAvant)                         \
  C(Boolean, AccederStatistiqueParClasse)                 \
  C(Boolean, SaisirAbsenceHorsDeSesCours)                 \
  C(Boolean, SaisieAbsenceOuverte)                        \
  C(Boolean, SaisieSimplifiee)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationAbsenceVLTAvant12)

#define QV_CHAMPS_TypeNetAutorisationCompetenceVLTAvant12(C) \
  C(Boolean, SaisirCompetences)                              \
  C(Boolean, SaisirPilier1)                                  \
  C(Boolean, SaisirNiveauA2)                                 \
  C(Boolean, SaisirPilier3)                                  \
  C(Boolean, SaisirPilier4)                                  \
  C(Boolean, SaisirPilier5)                                  \
  C(Boolean, SaisirPilier6)                                  \
  C(Boolean, SaisirPilier7)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationCompetenceVLTAvant12)

#define QV_CHAMPS_TypeNetAutorisationStageVLTAvant12(C) \
  C(Boolean, ConsulterStage)                            \
  C(Boolean, SaisieStage)                               \
  C(Boolean, AccesOffreDeStage)                         \
  C(Boolean, SaisieOffreDeStage)                        \
  C(Boolean, AccesEntreprise)                           \
  C(Boolean, SaisieEntreprise)                          \
  C(Boolean, AccesMaitreDeStage)                        \
  C(Boolean, SaisieMaitreDeStage)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationStageVLTAvant12)

#define QV_CHAMPS_TypeNetAutorisationModeEnseignantVLTAvant12(C)  \
  QV_CHAMPS_MODE_ENSEIGNANT_DEBUT_ANCIEN(C)                       \
  C(TypeNetAutorisationAbsenceVLTAvant12, AutAbsence)             \
  C(TypeAutorisationPunition, AutPunition)                        \
  C(TypeAutorisationSanction, AutSanction)                        \
  C(TypeAutorisationCahierDeTexte, AutCahierDeTexte)              \
  C(TypeAutorisationProfPrincipal, AutProfPrincipal)              \
  C(Boolean, ImportDastrel)                                       \
  C(Boolean, DeciderReceptionMailParents)                         \
  C(TypeAutorisationNet, AutNet)                                  \
  C(Boolean, AccesNotesEtDevoirs)                                 \
  C(Boolean, ModifierFicheService)                                \
  C(Boolean, ModifCoefGeneral)                                    \
  C(Boolean, AccesTrombinoProf)                                   \
  C(Boolean, SaisirB2i)                                           \
  C(Boolean, AccesEmploiDuTemps)                                  \
  C(Boolean, AccesFicheResponsables)                              \
  C(TypeNetAutorisationCompetenceVLTAvant12, AutCompetence)       \
  C(TypeNetAutorisationStageVLTAvant12, AutStage)                 \
  C(Boolean, AccesExportICAL)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationModeEnseignantVLTAvant12)

using TypeOngletsPubliesAvant21 = TTableau<Byte, 9>;

#define QV_CHAMPS_PROFESSEUR_DEBUT_ANCIEN(C) \
  C(Cardinal, Ident)                         \
  C(Cardinal, OrigineCreation)               \
  C(String, Libelle)                         \
  C(TypeAutorisationDastrel, AutDastrel)

#define QV_CHAMPS_TypeNetAutorisationProfesseurAvant21_0_0(C)             \
  QV_CHAMPS_PROFESSEUR_DEBUT_ANCIEN(C)                                    \
  C(TypeNetAutorisationModeEnseignantAvant21, AutModeEnseignant)          \
  C(TypeNetAutorisationModeEnseignantAvant21, AutInternet)                \
  C(TBytes, AutKrt)                                                       \
  C(Boolean, DeconnexionAuto)                                             \
  C(Cardinal, DelaiDeconnexion)                                           \
  C(TypeOngletsPubliesAvant21, OngletsPublies)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurAvant21_0_0)

#define QV_CHAMPS_TypeNetAutorisationProfesseurKRTAvant20_0_0(C)          \
  QV_CHAMPS_PROFESSEUR_DEBUT_ANCIEN(C)                                    \
  C(TypeNetAutorisationModeEnseignantKRTAvant20, AutModeEnseignant)       \
  C(TypeNetAutorisationModeEnseignantKRTAvant20, AutInternet)             \
  C(TBytes, AutKrt)                                                       \
  C(Boolean, DeconnexionAuto)                                             \
  C(Cardinal, DelaiDeconnexion)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurKRTAvant20_0_0)

#define QV_CHAMPS_TypeNetAutorisationProfesseurKRTAvant16_0_2(C)          \
  QV_CHAMPS_PROFESSEUR_DEBUT_ANCIEN(C)                                    \
  C(TypeNetAutorisationModeEnseignantKRTAvant20, AutModeEnseignant)       \
  C(TypeNetAutorisationModeEnseignantKRTAvant20, AutInternet)             \
  C(TBytes, AutKrt)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurKRTAvant16_0_2)

#define QV_CHAMPS_TypeNetAutorisationProfesseurVLTAvant20_0_0(C)          \
  QV_CHAMPS_PROFESSEUR_DEBUT_ANCIEN(C)                                    \
  C(TypeNetAutorisationModeEnseignantVLTAvant20, AutModeEnseignant)       \
  C(TypeNetAutorisationModeEnseignantVLTAvant20, AutInternet)             \
  C(TBytes, AutKrt)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurVLTAvant20_0_0)

#define QV_CHAMPS_TypeNetAutorisationProfesseurVLTAvant12_0_0(C)          \
  C(Cardinal, Ident)                                                      \
  C(TypeChaineCourte30, Libelle)                                          \
  C(TypeAutorisationDastrel, AutDastrel)                                  \
  C(TypeNetAutorisationModeEnseignantVLTAvant12, AutModeEnseignant)       \
  C(TypeNetAutorisationModeEnseignantVLTAvant12, AutInternet)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurVLTAvant12_0_0)

// The records of this product before 12 are aligned: their padding bytes are named fields.
using TypeRemplissage1 = TTableau<Byte, 1>;
using TypeRemplissage2 = TTableau<Byte, 2>;
using TypeRemplissage3 = TTableau<Byte, 3>;

#define QV_CHAMPS_TypeNetAutorisationAbsenceVLTAvant11(C) \
  C(Boolean, AccederToutesAbsences)                       \
  C(Boolean, AccederAbsencesSemaineEnCours)               \
  C(TypeRemplissage2, Remplissage)                        \
  C(Cardinal, NbSemainesAvant)                            \
  C(Cardinal, NbSemainesApres)                            \
  C(Boolean, SaisirAbsenceDuJour)                         \
  C(Boolean, AccederStatistiqueParClasse)                 \
  C(Boolean, SaisirAbsenceHorsDeSesCours)                 \
  C(Boolean, SaisieAbsenceOuverte)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationAbsenceVLTAvant11)

#define QV_CHAMPS_TypeNetAutorisationCahierDeTexteVLTAvant11(C) \
  C(Boolean, SaisieCahierDeTexte)                              \
  C(Boolean, ToutConsulter)                                    \
  C(Boolean, JoindreDocument)                                  \
  C(TypeRemplissage1, Remplissage)                             \
  C(Integer, TailleMaxDocJoint)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationCahierDeTexteVLTAvant11)

// Up to AccesFicheResponsables (69 bytes), alike in the 10.0.1 and 11.0.0 records.
#define QV_CHAMPS_MODE_ENSEIGNANT_VLT_AVANT_11(C)                 \
  QV_CHAMPS_MODE_ENSEIGNANT_DEBUT_ANCIEN(C)                       \
  C(TypeNetAutorisationAbsenceVLTAvant11, AutAbsence)             \
  C(TypeAutorisationPunition, AutPunition)                        \
  C(TypeAutorisationSanction, AutSanction)                        \
  C(TypeRemplissage1, RemplissageSanction)                        \
  C(TypeNetAutorisationCahierDeTexteVLTAvant11, AutCahierDeTexte) \
  C(TypeAutorisationProfPrincipal, AutProfPrincipal)              \
  C(Boolean, ImportDastrel)                                       \
  C(Boolean, DeciderReceptionMailParents)                         \
  C(TypeAutorisationNet, AutNet)                                  \
  C(Boolean, AccesNotesEtDevoirs)                                 \
  C(Boolean, ModifierFicheService)                                \
  C(Boolean, ModifCoefGeneral)                                    \
  C(Boolean, AccesTrombinoProf)                                   \
  C(Boolean, SaisirB2i)                                           \
  C(Boolean, SaisirNiveauA2)                                      \
  C(Boolean, AccesEmploiDuTemps)                                  \
  C(Boolean, AccesFicheResponsables)

#define QV_CHAMPS_TypeNetAutorisationModeEnseignantVLTAvant11(C) \
  QV_CHAMPS_MODE_ENSEIGNANT_VLT_AVANT_11(C)                      \
  C(TypeNetAutorisationStageVLTAvant12, AutStage)                \
  C(TypeRemplissage3, RemplissageFin)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationModeEnseignantVLTAvant11)

#define QV_CHAMPS_TypeAutorisationModeEnseignant10_0_1(C) \
  QV_CHAMPS_MODE_ENSEIGNANT_VLT_AVANT_11(C)               \
  C(TypeRemplissage3, RemplissageFin)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationModeEnseignant10_0_1)

#define QV_CHAMPS_TypeNetAutorisationProfesseurVLTAvant11_0_0(C)          \
  C(Cardinal, Ident)                                                      \
  C(TypeTexteCourtNet31, Libelle)                                         \
  C(TypeAutorisationDastrel, AutDastrel)                                  \
  C(TypeRemplissage2, Remplissage)                                        \
  C(TypeNetAutorisationModeEnseignantVLTAvant11, AutModeEnseignant)       \
  C(TypeNetAutorisationModeEnseignantVLTAvant11, AutInternet)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurVLTAvant11_0_0)

#define QV_CHAMPS_TypeNetAutorisationProfesseurVLTAvant10_0_1(C)          \
  C(Cardinal, Ident)                                                      \
  C(TypeTexteCourtNet31, Libelle)                                         \
  C(TypeAutorisationDastrel, AutDastrel)                                  \
  C(TypeRemplissage2, Remplissage)                                        \
  C(TypeAutorisationModeEnseignant10_0_1, AutModeEnseignant)              \
  C(TypeAutorisationModeEnseignant10_0_1, AutInternet)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurVLTAvant10_0_1)

// The layout of the same bytes as KRTAvant20_0_0 in a base of 16.0.2 to 16.0.2.4, whose
// timetable rights take the 16.x upgrade.
#define QV_CHAMPS_TypeNetAutorisationProfesseurKRTAvant16_0_2_4(C) QV_CHAMPS_TypeNetAutorisationProfesseurKRTAvant20_0_0(C)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationProfesseurKRTAvant16_0_2_4)

// The built-in origin a profile of a base before 12 takes from its label: "Profil 1" and
// "Profil 2" exactly, else the user's.
TypeOrigineCreationAutorisationProfesseur OrigineProfesseurDeLibelle(const String& ALibelle);

// The current layout both ways: the origin widened to 32 bits and back (outside the
// enumeration: reported, the user's).
void ConvertirNetEnXi(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeAutorisationProfesseur& AXi, TypeNetAutorisationProfesseur& ANet,
                      TRef<IErreur>& AErreur, const TNetXi& ATable);

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurAvant21_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2_4& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant12_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant11_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant10_0_1& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

using TNetAutorisationProfesseur =
    TNetXiDorConversionCourante<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur>;
template <class TNet>
using TNetAutorisationProfesseurAncienne = TNetXiDorConversionAncienne<TypeAutorisationProfesseur, TNet>;
using TNetAutorisationProfesseurAvant21_0_0 = TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurAvant21_0_0>;
using TNetAutorisationProfesseurKRTAvant20_0_0 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurKRTAvant20_0_0>;
using TNetAutorisationProfesseurKRTAvant16_0_2_4 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurKRTAvant16_0_2_4>;
using TNetAutorisationProfesseurKRTAvant16_0_2 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurKRTAvant16_0_2>;
using TNetAutorisationProfesseurVLTAvant20_0_0 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurVLTAvant20_0_0>;
using TNetAutorisationProfesseurVLTAvant12_0_0 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurVLTAvant12_0_0>;
using TNetAutorisationProfesseurVLTAvant11_0_0 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurVLTAvant11_0_0>;
using TNetAutorisationProfesseurVLTAvant10_0_1 =
    TNetAutorisationProfesseurAncienne<TypeNetAutorisationProfesseurVLTAvant10_0_1>;

}  // namespace qv
