// Stand-ins, under the GUIDs of the services they stand for, of the services of councils,
// follow-up, timetable and communication that the staff, inspector and student deletions call
// (the assessment's are declared with it, I_ServicesEvaluationProvisoires.h), holding only the operations called (their positions are not the full interfaces', so
// they are registered for the server's own code only). Their tables are not built yet: each
// records its calls (TServiceEnregistreur::Appels, arrays by their elements, an out number
// answered 0) and changes nothing.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"
#include "school/services/assessment/I_ServiceConvocationConseil.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/core/I_ServiceVisaCahierDeTexte.h"
#include "school/services/people/I_ServicesRessourcesProvisoires.h"
#include "school/services/people/I_ServicesPartiesProvisoires.h"
#include "school/services/communication/I_ServicesInternetRelationsPublics.h"
#include "school/services/core/I_ServiceRelationCoursRessource.h"
#include "school/services/core/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/assessment/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/people/I_ServiceRelationProfAHE.h"
#include "school/services/core/I_ServiceRelationClasseMatiere.h"
#include "school/services/people/I_ServicesLiensProfesseurs.h"
#include "school/services/people/I_ServiceService.h"
#include "school/services/core/I_ServicePartieDeClasse.h"
#include "school/services/core/I_ServicePartition.h"
#include "school/services/core/I_ServiceSimulation.h"
#include "school/services/people/I_ServiceRelationProfMatiere.h"
#include "school/services/people/I_ServiceRelationProfMetaMatiere.h"
#include "school/services/people/I_ServiceRelationProfNiveau.h"
#include "school/services/people/I_ServiceRelationProfPoleDisciplinaire.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"
#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.enregistrement.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceIndisponibiliteParticipantConseil(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceIndisponibiliteParticipantConseil, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")

#define QV_METHODES_IServiceStatsUtilisateurInternet(M) M(void, Supprimer, (Valeur, Cardinal, ANumeroArticle))
QV_INTERFACE_SERVICE(IServiceStatsUtilisateurInternet, "{B554403F-3188-4520-B87E-DC393DB06555}")

#define QV_METHODES_IServiceCommunication(M) \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnel) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}")

#define QV_METHODES_IServiceDossier(M)                                                        \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnel) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M) \
  M(void, ModifierProfesseur, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroProfesseur))
QV_INTERFACE_SERVICE(IServiceDossier, "{70B7DADC-4393-4490-9E4E-6F97F42F1737}")

#define QV_METHODES_IServiceProgrammationPunition(M) QV_MODIFIER_SURVEILLANTS_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceProgrammationPunition, "{BC54040A-453D-4FA4-B8D6-71449E9C7746}")

#define QV_METHODES_IServicePunition(M)                                                          \
  M(void, ModifierDemandeurs, (Valeur, Cardinal, ANumeroPunition), (Valeur, Cardinal, ANumeroPersonnelDemandeur), \
    (Valeur, Cardinal, ANumeroProfesseurDemandeur))                                             \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServicePunition, "{69702F09-599E-48DF-A287-33D49B6FBD73}")

#define QV_METHODES_IServiceReportPunition(M) QV_MODIFIER_SURVEILLANTS_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceReportPunition, "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}")

#define QV_METHODES_IServiceSanction(M) \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnel) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceSanction, "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}")

#define QV_METHODES_IServiceSuiviAbsenceRetard(M)           \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnel) \
  QV_MODIFIER_PERSONNEL_PROVISOIRE_(M, ModifierPersonnelDeReponse)
QV_INTERFACE_SERVICE(IServiceSuiviAbsenceRetard, "{B79FD220-781D-4593-8A9B-DBB43D734C43}")

#define QV_METHODES_IServiceLettreEnvoyee(M) QV_SUPPRESSION_CIBLE_PROVISOIRE_(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")

#define QV_METHODES_IServiceSMSEnvoye(M) QV_SUPPRESSION_CIBLE_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceSMSEnvoye, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")





#define QV_METHODES_IServiceInternetEvenement(M) QV_MODIFIER_INDIVIDU_PROVISOIRE_(M, ModifierIndividu)
QV_INTERFACE_SERVICE(IServiceInternetEvenement, "{8C7BF32A-4741-404B-B087-4B1D3C563732}")

#define QV_METHODES_IServiceInternetInfosDiverses(M) QV_MODIFIER_INDIVIDU_PROVISOIRE_(M, ModifierNumeroIndividu)
QV_INTERFACE_SERVICE(IServiceInternetInfosDiverses, "{337F2A76-332B-4121-8041-7FBCE30B1BE4}")

// The services the students' deletion, departure and change of year reach.
#define QV_METHODES_IServiceRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRencontre, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")

#define QV_METHODES_IServiceRelationRencontreResponsable(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationRencontreResponsable, "{B91CA82F-D002-4E66-ABA2-728C4C6BC45C}")

#define QV_METHODES_IServiceInternetReponseQuest(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceInternetReponseQuest, "{7C104624-D25E-4027-B305-498C12B9515F}")







// The students' absences, stood in on their table (ServicesSuiviProvisoires.h): SupprimerTableau
// deletes them, Modifier reads the record, clears its teacher and writes it back (a teacher's
// deletion); the creation, the closing of a leaving student's open absences and the conversion
// to the open days and holidays (what the conversion of imported absences calls) are recorded.
#define QV_METHODES_IServiceAbsenceEleve(M)                                                             \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)                                                                   \
  M(void, FermerOuvertesDeEleveNumeroALaDate, (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADate)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroArticle))                                                 \
  M(void, Creer, (Const, TypeAbsenceEleve, AAbsenceEleve), (Valeur, Boolean, AAffecterStatutMotif),      \
    (Out, Cardinal, ANumeroCree))                                                                       \
  M(void, ConvertirSuivantJoursOuvresEtFeries, (Valeur, Boolean, AActualiserDJBulletin))
QV_INTERFACE_SERVICE(IServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}")

#define QV_METHODES_IServiceAbsenceFormatGEP(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceAbsenceFormatGEP, "{07187516-6DA7-4E0E-A6F1-A19E5856F268}")

#define QV_METHODES_IServiceAbsenceInternat(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceAbsenceInternat, "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}")

#define QV_METHODES_IServiceAbsenceRepas(M) \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)       \
  M(void, ModifierGenresRepas, (Valeur, Cardinal, ANumeroAbsenceRepas), (Valeur, TypeGenreRepasEleve, AGenreRepas), \
    (Valeur, TypeSetEtatAbsenceRepas, ASetEtatRepas))
QV_INTERFACE_SERVICE(IServiceAbsenceRepas, "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}")

#define QV_METHODES_IServiceDispense(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}")



#define QV_METHODES_IServicePhotos(M) \
  M(void, SupprimerPhoto, (Valeur, TypeGenreRessourcePhoto, AGenre), (Valeur, Cardinal, ANumeroArticle))
QV_INTERFACE_SERVICE(IServicePhotos, "{DA27A609-A769-443B-B223-45C460A2FBDE}")

#define QV_METHODES_IServiceRetard(M)                                                                 \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M) M(void, Modifier, (Valeur, Cardinal, ANumeroArticle))            \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, APlace), (Valeur, Cardinal, ANumeroMotif), \
    (Valeur, Cardinal, ADuree), (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))   \
  M(void, ConvertirSuivantJoursOuvresEtFeries)
QV_INTERFACE_SERVICE(IServiceRetard, "{9567871C-CF6F-4690-9CA6-927A8529019C}")

#define QV_METHODES_IServiceStage(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceStage, "{4BC54337-7396-4C0E-A214-8122248214E7}")



#define QV_METHODES_IServiceRelationTravailAFaireEleve(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationTravailAFaireEleve, "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}")


// The services the teachers' deletion reaches.
// InitialiserDeLaClasse: a new class's initial subject constraints.
// Initialiser: a new subject's constraints in every class; SupprimerTableau: the constraints
// given, with or without their symmetric ones.
#define QV_METHODES_IServiceContrainteMatiereClasse(M)                                                  \
  M(void, InitialiserDeLaClasse, (Valeur, Cardinal, ANumeroClasse))                                     \
  M(void, Initialiser, (Valeur, Cardinal, ANumeroMatiere1), (Valeur, Cardinal, ANumeroMatiere2),        \
    (Valeur, Cardinal, AIncompatibilite))                                                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauContraintes),                 \
    (Valeur, Boolean, ASupprimerSymetrique), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceContrainteMatiereClasse, "{D1879DE9-3582-40E9-9D2B-819A26591A69}")
#define QV_METHODES_IServiceDisponibiliteRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceDisponibiliteRencontre, "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}")
#define QV_METHODES_IServiceRelationProfesseurProfesseurGEP(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationProfesseurProfesseurGEP, "{E753B1D7-3F08-4AB0-BAF1-978FB9396E0E}")
#define QV_METHODES_IServicePrefsOptim(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServicePrefsOptim, "{93658BE7-7297-4183-A5F2-A4D966B6E703}")
#define QV_METHODES_IServiceRelationAbsenceRessourceProf(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationAbsenceRessourceProf, "{71AC478E-A146-4431-98B6-4798DDB1662C}")
#define QV_METHODES_IServiceBasesProfesseurs(M)                                                        \
  M(TRef<IResultat>, SupprimerTableauInfosBaseProf, (Const, TCardinalDynArray, ATableauArticles),      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceBasesProfesseurs, "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}")
#define QV_METHODES_IServiceCorrespondance(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}")
#define QV_METHODES_IServiceDocumentJoint(M)                                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                    \
    (Valeur, Boolean, ASuppressionFichierExterne), (Valeur, Boolean, ASuppressionElementCDT),            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDocumentJoint, "{0B3ACFAB-2DF0-4805-AE59-B9DCFF021167}")
#define QV_METHODES_IServiceModeleTravailAFaire(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceModeleTravailAFaire, "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}")
#define QV_METHODES_IServiceRelationStageProfesseur(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationStageProfesseur, "{C3FD9D04-B9AF-43AF-BCC2-43587F1CCAEA}")

// The services the reference lists' deletions reach.
#define QV_METHODES_IServiceEntreprise(M)                                                                   \
  M(void, ModifierCiviliteResponsable, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroCivilite)) \
  M(void, ModifierCompagnieAssurance, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroCompagnieAssurance))
QV_INTERFACE_SERVICE(IServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}")
#define QV_METHODES_IServiceResponsableGEP(M)              \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierCiviliteTableau) \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierProfessionTableau) \
  M(void, ModifierPays, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroPays))
QV_INTERFACE_SERVICE(IServiceResponsableGEP, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}")
#define QV_METHODES_IServiceMaitreDeStage(M) QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierCiviliteTableau)
QV_INTERFACE_SERVICE(IServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}")

#define QV_METHODES_IServiceRelationEleveGEPResponsableGEP(M) QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierLienParenteTableau)
QV_INTERFACE_SERVICE(IServiceRelationEleveGEPResponsableGEP, "{A640AF7B-4FB7-44E5-8C34-7CC1CA42A7EE}")

#define QV_METHODES_IServiceRelationSessionDeStageRessource(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationSessionDeStageRessource, "{B39B54F8-9420-4375-98F2-F6719B12E2B6}")

// The services the classes' deletion reaches (and the class parts' and class/subject links'
// below).
#define QV_METHODES_IServiceRelationClasseSessionRencontre(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationClasseSessionRencontre, "{C358259E-BC7C-46A3-B2B7-5A7005B48076}")
// The services a subject's deletion and changes reach.
#define QV_METHODES_IServiceRelationRencontreMatiere(M) \
  M(void, NettoyerSurSuppressionMatiere, (Valeur, Cardinal, ANumeroMatiere))
QV_INTERFACE_SERVICE(IServiceRelationRencontreMatiere, "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}")

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceEleve> GetServiceAbsenceEleve(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceAbsenceFormatGEP> GetServiceAbsenceFormatGEP(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRetard> GetServiceRetard(const TListeProxiesServicesInvocables* AListe);

// Every interface above, each given to S.
#define QV_SERVICES_SUIVI_PROVISOIRES_(S)                                                                      \
  S(IServiceConvocationConseil) S(IServiceIndisponibiliteParticipantConseil) S(IServiceStatsUtilisateurInternet) \
  S(IServiceVisaCahierDeTexte) S(IServiceCommunication) S(IServiceDossier) S(IServiceProgrammationPunition)     \
  S(IServicePunition) S(IServiceReportPunition) S(IServiceSanction) S(IServiceSuiviAbsenceRetard)               \
  S(IServicePublication)                                                                                   \
  S(IServiceModificationRessource) S(IServiceLettreEnvoyee) S(IServiceSMSEnvoye)                                \
  S(IServiceRelationEleveCompetence) S(IServiceRelationEleveSousItem) S(IServiceEvaluation)                     \
  S(IServiceEvaluationHistorique) S(IServiceInternetEvenement) S(IServiceInternetInfosDiverses)                \
  S(IServiceRencontre) S(IServiceRelationRencontreResponsable)                       \
  S(IServiceInternetReponseQuest) S(IServiceRelationEleveService) S(IServiceAppreciation)                      \
  S(IServiceAppreciationAnnuelle) S(IServiceRelationPeriodeNotationEleve) S(IServiceRelationEleveJeuCoefficient) \
  S(IServiceAbsenceEleve) S(IServiceAbsenceFormatGEP) S(IServiceAbsenceInternat) S(IServiceAbsenceRepas)        \
  S(IServiceDispense) S(IServiceNoteDEleve) S(IServiceOrientationEleve) S(IServicePhotos) S(IServiceRetard)     \
  S(IServiceStage) S(IServiceRelationEvaluationEleve)                \
  S(IServiceRelationTravailAFaireEleve) S(IServiceAbsenceRessource) S(IServiceDisponibilite)                    \
  S(IServiceRelationCoursRessource)                \
              \
   S(IServiceDisponibiliteRencontre) S(IServiceRelationSessionRencontreProfSalle) \
  S(IServiceViolation) S(IServiceRelationProfesseurProfesseurGEP)      \
  S(IServicePrioriteRessourceGroupeDeSalles) S(IServicePrefsOptim)                 \
  S(IServiceRelationAbsenceRessourceProf) S(IServiceBasesProfesseurs) S(IServiceCorrespondance) \
  S(IServiceDocumentJoint) S(IServiceModeleTravailAFaire) S(IServiceProgression)                                \
  S(IServiceRelationStageProfesseur) \
  S(IServiceAppreciationGenerique) \
  S(IServiceEntreprise)                                                          \
  S(IServiceResponsableGEP) S(IServiceMaitreDeStage) S(IServiceRelationEleveGEPResponsableGEP)                  \
  S(IServiceRelationSessionDeStageRessource)                                \
  S(IServiceRelationExamenScolaireMetaMatiere) \
  S(IServiceContrainteMatiereClasse)                                                                          \
  S(IServiceCoefficientGeneral) S(IServiceRelationRencontreMatiere)         \
  S(IServiceJeuCoefficient) S(IServiceConseilDeClasse) \
  S(IServiceRelationClasseSessionRencontre)

}  // namespace qv
