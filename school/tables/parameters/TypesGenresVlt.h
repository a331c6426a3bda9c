// The genre enumerations of the school base's polymorphic references: a genre field says which
// table a number field points into (school/tables/core/GenresBaseXiVlt.inc maps each value).
#pragma once

#include "core/objets/InfoType.h"
#include "core/objets/TypeGenreEspace.h"

namespace qv {

// Gives names to the small numbers that tell apart the possible targets or kinds of a record's
// field; there is no logic here. Names of different enumerations share one namespace, hence the
// prefixes and endings such as ProfesseurEx beside Professeur, and a new name must be unique among
// them all. The same notion can hold another rank elsewhere: the teacher comes first in
// TypeGenreIndividuMessage but fourth in TypeGenreIndividu, so a value must not be carried over by
// its number. Some lists open with a none value, as FAM_Aucun or GR_Aucun do, whereas
// TypeGenreRessource opens with a real kind.
QV_ENUMERATION(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut, cacSessionConseil, cacConseilDeClasse, cacJourFerie)
QV_ENUMERATION(TypeGenreIndividuMessage, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_Personnel, GIM_MaitreDeStage, GIM_IPR, GIM_RespEntreprise)
QV_ENUMERATION(TypeGenreArticleDispo, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)
QV_ENUMERATION(TypeGenreGenerationAutomatiquePartie, GAPAucun, GAPMatiere, GAPDedoublement, GAPUnTiersDeuxTiers, GAPFillesGarcons, GAPAutre)
QV_ENUMERATION(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)
QV_ENUMERATION(TypeGenreFamille, FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Groupe, FAM_Salle, FAM_Cours)
QV_ENUMERATION(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)
QV_ENUMERATION(TypeCorrespondanceRessourceKrT, MatiereKrT, ProfKrT, ClasseKrT, GroupeKrT)
QV_ENUMERATION(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)
QV_ENUMERATION(TypeGenreService, GS_SousMatiere, GS_Matiere)
QV_ENUMERATION(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx, PersonnelEx, InvalideEx)
QV_ENUMERATION(TypeGenreAbsence, T_Absence, T_Retard)
QV_ENUMERATION(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)
QV_ENUMERATION(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)
QV_ENUMERATION(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)
QV_ENUMERATION(TypeGenreRessourcePhoto, PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel)
QV_ENUMERATION(TypeParticipantConseil, PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel)
QV_ENUMERATION(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, GPDP_Utilisateur, GPDP_ProfilProfesseur, GPDP_Professeur)
QV_ENUMERATION(TypeGenrePrecisionDroitSur, GPDS_Cours, GPDS_Salle)
QV_ENUMERATION(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel)
QV_ENUMERATION(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction, GE_Communication)
QV_ENUMERATION(TypeGenreAbsenceRetard, GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat)
QV_ENUMERATION(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre)
QV_ENUMERATION(TypeGenreIndividu, tGI_Administratif, tGI_Inspecteur, tGI_Personnel, tGI_Professeur, tGI_ProfesseurHistorique)
QV_ENUMERATION(TypeGenreEvaluation, tGE_Evaluation, tGE_EvaluationHistorique)
QV_ENUMERATION(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)
QV_ENUMERATION(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

}  // namespace qv
