// The enumerations of the messages the products share (letter, SMS and e-mail templates and the
// letters sent), which their records keep in Integer fields, and the checked conversion into those
// fields.
#pragma once

#include "core/base/Exception.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

QV_ENUMERATION(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue, CM_Exclusion,
               CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat,
               CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil,
               CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse)

// The origin of a letter template: 0 made by a user, then the built-in templates.
QV_ENUMERATION(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
               OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel, OCLT_Pre_RespRetardEleve1erEnvoi,
               OCLT_Pre_RespPunitionDevoirSup, OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue,
               OCLT_Pre_RespPunitionTIG, OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
               OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
               OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP, OCLT_Pre_RespCertifScoSimple,
               OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge, OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet,
               OCLT_Pre_RespVisiteMedicale, OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse,
               OCLT_Pre_ProfDemandeDeRemplacement, OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils,
               OCLT_Pre_ProfAbsencesProf, OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG,
               OCLT_Pre_MDSConventionStageLP, OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils,
               OCLT_Pre_EleveCertifScoDouble, OCLT_Pre_PersonnelConvocationConseils, OCLT_Pre_MDSEspaceEntreprise,
               OCLT_Pre_ProfStage)

// The origin of an SMS template: 0 made by a user, then the built-in templates.
QV_ENUMERATION(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Pre_RespAbsenceEleve,
               OCSMST_Pre_RespAbsenceEleveOuverte, OCSMST_Pre_RespCoursManqueEleve, OCSMST_Pre_RespRetardEleve,
               OCSMST_Expl_ProfBonneRentree)

// The only origin of an e-mail template.
QV_ENUMERATION(TypeOrigineCreationMailType, OCMT_Utilisateur)

// The category of an e-mail template.
QV_ENUMERATION(TypeCategorieModeleMail, CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils, CMM_Divers)

// The value at AValeur of the type AInfo as the Integer a shared record keeps: an enumeration's
// one-byte ordinal widened (0 for a wider one). EConvertError "AValeur doit être un énuméré ou un
// ensemble" for a type that is no enumeration, ERangeError "Valeur hors limites" for a value
// outside it.
Integer EnumereVersEntier(const TInfoType* AInfo, const void* AValeur);

template <class E>
Integer ValeurEntiereEnumereCP(E AValeur) {
  if constexpr (EnumerationDeclaree<E>)
    return EnumereVersEntier(InfoTypeDe(static_cast<E*>(nullptr)), &AValeur);
  else
    return EnumereVersEntier(nullptr, &AValeur);
}
inline Integer CategorieMessageVersEntier(TypeCategorieMessage A) { return ValeurEntiereEnumereCP(A); }
inline Integer GenreIndividuMessageVersEntier(TypeGenreIndividuMessage A) { return ValeurEntiereEnumereCP(A); }
inline Integer OrigineCreationLettreTypeVersEntier(TypeOrigineCreationLettreType A) { return ValeurEntiereEnumereCP(A); }
inline Integer OrigineCreationSMSTypeVersEntier(TypeOrigineCreationSMSType A) { return ValeurEntiereEnumereCP(A); }
inline Integer CategorieModeleMailVersEntier(TypeCategorieModeleMail A) { return ValeurEntiereEnumereCP(A); }

}  // namespace qv
