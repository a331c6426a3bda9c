// The rights of the served bases' services, end to end: each operation called over the network
// by a client logged in as each kind of identity, refused or done as its rights say. A table,
// one row per operation; a service added to the served lists adds its rows here and its expected
// rights to DroitsAttendusServices.h, and the check of completeness names every operation the
// lists offer without a row in either. A declared service's plain operations take their rows from
// its declaration (the kind's default). The expected right of each operation is the test's own
// (DroitsAttendusServices.h), never read from the table of the rights that guards the operations
// (school/services/core/DroitsOperationsServices.cpp), which this test checks: each operation's guard
// there is compared with it, and the network answers are reckoned from it.
//
// The identities that log in: the supervisor, an administrator of the current profile, a
// standard user whose group holds every modification right but ModifFicheEleve, the
// administrator logged in for consultation, and two teachers through the extended
// identification, one whose rights profile holds every teaching-mode right, one whose profile
// holds none. Staff members log in with their own logins too (ConnexionPersonnelReseau checks
// their calls against their profiles) but have no column here yet. Each client first declares
// its types as a client program of the school that also manages the users base. A row gives the supervisor's and the administrator's answers
// (and the others' where they differ from what the expected right makes of them); the columns it
// leaves out are reckoned from the operation's expected right, the test's profiles and the
// administrator's answer.
//
// A row's input is built from the method's own parameter descriptions, as a client builds it:
// every input parameter at its empty value (zero, empty string, nil, empty array; an article
// number 0; a whole record as one its table holds), except the values a row gives by name, written through the parameter's own
// serialiser (an article number given as the number, sent as its ident).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ServicesDeclaresEcole.inc"

#include "app/InformationApplication.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/LecteurZip.h"
#include "program/ProfilsMessagerieServeur.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/services/communication/ServiceCorrespondanceENT.interface.h"
#include "school/services/communication/ServiceDozeZodUtilisateur.interface.h"
#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "school/services/communication/ServiceRapportDImport.interface.h"
#include "school/services/communication/ServiceMedia.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/communication/ServiceEnteteCP.interface.h"
#include "school/services/communication/ServiceEntete.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceLettreTypeCP.interface.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceLettreTypeServeur.interface.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/services/communication/ServiceMailTypeCP.interface.h"
#include "school/services/communication/ServiceMailType.interface.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "messaging/ServiceProfilsMessagerie.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "admin/served/ControleurEtatApplication.h"
#include "server/ServiceBasePubliee.h"
#include "server/Service_BasesAnneesPrecedentes.h"
#include "server/ServiceGestionDozeZod.h"
#include "server/ServiceInfosServeur.h"
#include "server/Service_MessagesALire.h"
#include "webentry/I_ServiceBrennix.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceGestionProxies.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"
#include "school/services/people/I_ServiceAutorisationProfesseur.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/ServiceCopieGroupeUtilisateur.interface.h"
#include "school/services/people/ServiceCopieUtilisateur.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/assessment/I_ServiceEleveHistorique.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/life/ServiceDomaineProfessionnel.interface.h"
#include "school/services/life/ServiceMetier.interface.h"
#include "school/services/life/ServiceRelationEntrepriseMetier.interface.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/ServiceSiegeSocial.interface.h"
#include "school/services/life/ServiceSecteurDActivite.interface.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/life/ServiceSujetDeStage.interface.h"
#include "school/services/life/ServiceTypeDeStage.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/life/ServiceControleDemiPension.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/ServiceStatsPageInternet.interface.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/life/ServiceSequenceAbsence.interface.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceRelationClasseMatiere.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/life/I_ServiceRelationStageProfesseur.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceHoraireSession.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/assessment/ServiceSessionConseil.interface.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceAvisChefDEtablissement.interface.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceNoteExamen.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/communication/ServiceDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceDocJointEtablissementServeur.interface.h"
#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/timetable/ServicesAnnulationCours.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/services/teaching/I_ServiceClasseHistorique.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/lists/ServiceCivilite.interface.h"
#include "school/services/lists/ServiceCompagnieAssurance.interface.h"
#include "school/services/lists/ServiceRegimeSortie.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/services/teaching/ServiceSequence.interface.h"
#include "school/services/teaching/ServiceSequenceGrille.interface.h"
#include "school/services/timetable/ServiceRelationSalles.interface.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/services/timetable/ServiceSalleGEP.interface.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/lists/ServiceSite.interface.h"
#include "school/services/teaching/ServiceTrajetSite.interface.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/teaching/ServiceConstanteGEP.interface.h"
#include "school/services/teaching/ServiceMEFGEP.interface.h"
#include "school/services/teaching/ServiceMEFStat4GEP.interface.h"
#include "school/services/teaching/ServiceRelationDivisionMEFGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeDivisionGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "imports/bases/dastrel/ServiceImportDastrel.interface.h"
#include "school/services/assessment/ServiceModeleOrientation.interface.h"
#include "school/services/assessment/ServiceNature.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.interface.h"
#include "school/services/assessment/ServiceCommentaireOrientation.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "school/services/teaching/ServicePonderation.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/lists/ServiceStatut.interface.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServicePartition.interface.h"
#include "school/services/teaching/ServiceRelationPartiesDeClasse.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/services/core/DroitsOperationsServices.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "users/VltDroitFonctionnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/DroitsAttendusServices.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/admin/RepertoiresEssai.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// The kinds of identity that log in, in the columns' order.
enum TypeIdentiteEssai {
  ieSuperviseur,
  ieAdministrateur,
  ieStandard,
  ieConsultation,
  ieProfesseurAvecDroits,
  ieProfesseurSansDroits,
  ieNombre
};

// What a call answers:
//   Derivee      what the expected right makes of the administrator's answer (a column left out);
//   Fait         done, no error at all;
//   Passe        no right refuses it: done, or refused by its own rules (a missing record, a
//                value refused), never with a refusal of rights;
//   Reserve      refused to a non-administrator ("... réservée aux administrateurs");
//   MotDePasse   a password that only the supervisor or its owner may change, refused;
//   Interdit     a service kept for the server's own code, or one offered to no type the client
//                declared, refused;
//   NonConstruite  an operation not built yet, answering so to everyone;
//   Droits       refused by the rights table ("Droits insuffisants").
enum class TypeIssue { Derivee, Fait, Passe, Reserve, MotDePasse, Interdit, NonConstruite, Droits };

// The texts of the refusals of rights (ASCII parts of the messages).
constexpr const char* CRefusReserve = "aux administrateurs";
constexpr const char* CRefusMotDePasse = "Autorisation de modification du mot de passe";
constexpr const char* CRefusInterdit = "pour ce type de service";
constexpr const char* CRefusDroits = "Droits insuffisants";

using essai::EntreeAppel;
using essai::ReponseContient;
using essai::TValeur;
using essai::V;

// A ciphered login or password of that text.
template <class T>
T Crypte(StringView ATexte) {
  T Valeur;
  Valeur.SetValeur(ATexte);
  return Valeur;
}

// The two service lists of the served bases.
enum class TypeListe { Utilisateurs, Ecole };


// One row: an operation of a service of a list (none: every operation of the service that has
// no row of its own), what it answers to each identity, and the values its input gives
// (computed on the main thread for each identity before its client runs; they may make what the
// call works on).
using TValeurs = std::function<std::vector<TValeur>(TypeIdentiteEssai)>;
struct TypeLigne {
  TypeListe Liste;
  TGUID Service;
  const char* Operation;
  std::array<TypeIssue, ieNombre> Issues;
  TValeurs Valeurs;
};

// The expected right of that operation of that service: its own row, else the "*" row of its
// name, else its service's; nil when none.
const essai::TypeDroitAttendu* DroitAttendu(const std::string& AService, const std::string& AOperation) {
  const auto Chercher = [](const std::string& S, const std::string* O) -> const essai::TypeDroitAttendu* {
    for (const essai::TypeDroitAttendu& D : essai::DroitsAttendus())
      if (S == D.Service && (O ? D.Operation && *O == D.Operation : !D.Operation)) return &D;
    return nullptr;
  };
  if (const auto* D = Chercher(AService, &AOperation)) return D;
  if (const auto* D = Chercher("*", &AOperation)) return D;
  return Chercher(AService, nullptr);
}

// One call of the matrix: the row that gives it and the operation it names.
struct TypeAppel {
  const TypeLigne* Ligne;
  TProxyAutoServiceInvocable* Proxy;
  Integer Numero;
  std::string Nom;  // "IService.Operation"
  const essai::TypeDroitAttendu* Attendu;  // its expected right; nil when none
};

// A Boolean right given that value; the other fields as they are.
void Fixer(Boolean& ADroit, bool AValeur) { ADroit = AValeur; }
template <class T>
void Fixer(T&, bool) {}

class DroitsServicesReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    // MARTIN administers the current profile (EcoleServieTest); DUPONT is a standard user. Both
    // may change their own passwords, as the supervisor may his.
    TypeAffectationUtilisateur A;
    Affectations().InitialiserContenu(A);
    A.NumeroProfilServeur = Profils().GetNumeroProfilCourant();
    FDupont = TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), u"Dupont", u"DUPONT", u"Secret2",
                                                           GU_Standard);
    // DUPONT's group may modify, with every right but ModifFicheEleve.
    TypeGroupeUtilisateurs G;
    Groupes().InitialiserContenu(G);
    G.Nom = u"Saisie";
    G.Autorisations = GA_Modif;
    TypeEnsembleDroitsFonctionnels Droits = MasqueDroitsModification();
    Droits.Exclure(8);   // ModifFicheEleve
    Droits.Exclure(83);  // AccesSaisieMaitreStage
    G.Droits = Droits.EnOctets();
    FDroitsDupont = EnsembleEnDroitsFonctionnels(Droits);
    A.NumeroUtilisateur = FDupont;
    A.NumeroGroupeUtilisateurs = Groupes().Creer(G);
    Affectations().Creer(A);
    // Two teachers who log in with their own logins: DURAND's profile holds every teaching-mode
    // right, MOREAU's none.
    TRef<ITransactionBase> Preparation = NiveauPreparation();
    test::PreparerProfesseurs(Xi());
    const auto Profil = [this](const String& ALibelle, bool ADroits) {
      const Cardinal Numero = ProfilProfesseur(ALibelle, true);
      TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
      TypeAutorisationProfesseur P = Profils.Lire(Numero);
#define QV_DROIT_PROFESSEUR_(Type, Nom) Fixer(P.AutModeEnseignant.Nom, ADroits);
      QV_CHAMPS_TypeAutorisationModeEnseignant(QV_DROIT_PROFESSEUR_)
#undef QV_DROIT_PROFESSEUR_
      P.AutModeEnseignant.AutNet.SaisirActualites = ADroits;
      P.AutModeEnseignant.AutPunition.SaisiePunitions = ADroits;
      P.AutModeEnseignant.AutSanction.SaisieSanctions = ADroits;
      P.AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte = ADroits;
      P.AutModeEnseignant.AutCahierDeTexte.JoindreDocument = ADroits;
      P.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale = ADroits;
      P.AutModeEnseignant.AutProfPrincipal.SaisieOrientation = ADroits;
      P.AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve = ADroits;
      P.AutModeEnseignant.AutCompetence.SaisirEvaluations = ADroits;
      P.AutModeEnseignant.AutCompetence.ModifierGrille = ADroits;
      P.AutModeEnseignant.AutCompetence.ValiderItems = ADroits;
      P.AutModeEnseignant.AutCompetence.ValiderCompetences = ADroits;
      P.AutModeEnseignant.AutCompetence.ValiderPalier = ADroits;
      P.AutModeEnseignant.AutStage.SaisieStage = ADroits;
      P.AutModeEnseignant.AutStage.ModifierConvention = ADroits;
      P.AutModeEnseignant.AutStage.SaisieSuivi = ADroits;
      P.AutModeEnseignant.AutStage.SaisieSession = ADroits;
      P.AutModeEnseignant.AutStage.SaisieOffreDeStage = ADroits;
      P.AutModeEnseignant.AutStage.SaisieEntreprise = ADroits;
      P.AutModeEnseignant.AutStage.SaisieMaitreDeStage = ADroits;
      P.AutModeEnseignant.AutAbsence.AutoriserSaisie = ADroits;
      P.AutModeEnseignant.AutAbsence.SaisieAbsenceDemiPension = ADroits;
      Profils.Modifier(Numero, P);
      (ADroits ? FModeDurand : FModeMoreau) = P.AutModeEnseignant;
      return Numero;
    };
    ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", Profil(u"Tous les droits", true));
    ProfesseurAvecLogin(u"Moreau", u"MOREAU", u"Secret8", Profil(u"Aucun droit", false));
    // A student, whose record the calls taking a whole student send.
    Cardinal Eleve = 0;
    GetServiceEleve(FEnv->FBase->GetListeProxies())->Creer(u"Modele", u"Anne", EncodeDate(2014, 9, 1), Eleve);
    Preparation->Valider();
    for (Cardinal U : {FEnv->FProf, FDupont}) {
      TypeUtilisateur L;
      GetTableUtilisateurs()->LireArticleExistant(U, L);
      L.MDPModifiable = true;
      GetTableUtilisateurs()->Modifier(U, L);
    }
  }
  TXiProfilServeur& Profils() const { return *FEnv->FGestionBase->GetBaseXi()->TableProfilsServeur(); }
  TXiGroupeUtilisateurs& Groupes() const { return *FEnv->FGestionBase->GetBaseXi()->TableGroupesUtilisateurs(); }
  TXiAffectationUtilisateur& Affectations() const {
    return *FEnv->FGestionBase->GetBaseXi()->TableAffectationsUtilisateurs();
  }
  TListeProxiesServicesInvocables& Liste(TypeListe AListe) const {
    return AListe == TypeListe::Utilisateurs ? *FEnv->FGestionBase->GetNetBase()->GetListeProxies()
                                             : *FEnv->FBase->GetListeProxies();
  }
  // A name used once.
  String Unique(const char16_t* APrefixe) { return String(APrefixe) + Utf8VersString(std::to_string(++FCompteur)); }
  // What one call works on, made on the main thread: a standard user, a group, an assignment.
  Cardinal Cible() {
    const String Login = Unique(u"CIBLE");
    return TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), Login, Login, u"", GU_Standard);
  }
  Cardinal GroupeCible() {
    TypeGroupeUtilisateurs G;
    Groupes().InitialiserContenu(G);
    G.Nom = Unique(u"Groupe ");
    G.Autorisations = GA_Consult;
    return Groupes().Creer(G);
  }
  Cardinal AffectationCible() {
    TypeAffectationUtilisateur A;
    Affectations().InitialiserContenu(A);
    A.NumeroProfilServeur = Profils().GetNumeroProfilCourant();
    A.NumeroUtilisateur = Cible();
    A.NumeroGroupeUtilisateurs = GroupeCible();
    return Affectations().Creer(A);
  }

  std::vector<TypeLigne> Lignes();
  // Every operation of every service of the two lists (server-only ones included), each with its
  // row; ASansLigne receives each operation without a row and each row without an operation.
  std::vector<TypeAppel> Appels(const std::vector<TypeLigne>& ALignes, std::vector<std::string>& ASansLigne);

  // What the operation's expected right makes of a call for an identity, from the administrator's
  // answer.
  TypeIssue Deriver(const TypeAppel& AAppel, TypeIdentiteEssai AIdentite) const;

  Cardinal FDupont = 0;
  TypeDroitsFonctionnels FDroitsDupont;
  // DURAND's and MOREAU's teaching-mode rights.
  TypeAutorisationModeEnseignant FModeDurand, FModeMoreau;
  int FCompteur = 0;
};


std::vector<TypeLigne> DroitsServicesReseau::Lignes() {
  constexpr auto F = TypeIssue::Fait;
  constexpr auto P = TypeIssue::Passe;
  constexpr auto R = TypeIssue::Reserve;
  constexpr auto M = TypeIssue::MotDePasse;
  constexpr auto I = TypeIssue::Interdit;
  constexpr auto U = TypeListe::Utilisateurs;
  constexpr auto E = TypeListe::Ecole;
  constexpr auto D = TypeIssue::Droits;
  // What the rights of the people's records, the teaching services and the homework book give,
  // column by column (supervisor, administrator, DUPONT, consultation, DURAND, MOREAU): the
  // students' file, which DUPONT's group lacks and no teacher's profile names; the students'
  // logins, whose right DUPONT's group holds but which counts only with the students' file's
  // right it sits under, so that he is refused them too; the teachers' records, the teaching services, the
  // homework book, the simulations and the web news, which DUPONT's group and DURAND's profile
  // hold; the staff's records and the rights profiles, which DUPONT's group holds and no
  // teacher's profile names.
  using TypeIssues = std::array<TypeIssue, ieNombre>;
  constexpr TypeIssues FicheEleve = {P, P, D, D, D, D};
  constexpr TypeIssues LoginEleve = {P, P, D, D, D, D};
  constexpr TypeIssues AvecProfesseur = {P, P, P, D, P, D};
  constexpr TypeIssues SansProfesseur = {P, P, P, D, D, D};
  const Cardinal Profil = Profils().GetNumeroProfilCourant();
  // Their own users; a teacher's own is none: the supervisor's is another's.
  const std::array<Cardinal, ieNombre> Moi = {FEnv->FSpr, FEnv->FProf, FDupont, FEnv->FProf, FEnv->FSpr, FEnv->FSpr};
  const std::array<const char16_t*, ieNombre> MotsDePasse = {u"Spr!", u"Secret1", u"Secret2", u"Secret1", u"", u""};
  const auto Numero = [this](const char* AParametre, Cardinal (DroitsServicesReseau::*ACible)()) {
    return [this, AParametre, ACible](TypeIdentiteEssai) { return std::vector<TValeur>{V(AParametre, (this->*ACible)())}; };
  };
  // The assessment's, the councils', the orientation's and the internships' changes, when the
  // inputs name no record, for the supervisor, the administrator, DUPONT, the consultation,
  // DURAND and MOREAU: a right of the group and of the teacher (GroupeProf), of the group alone
  // (Groupe), of the group that DUPONT lacks and of the teacher (SansDupontProf), or no right
  // (Aucun); the council operations done over empty arrays (AucunFait).
  constexpr std::array<TypeIssue, ieNombre> GroupeProf = {P, P, P, D, P, D};
  constexpr std::array<TypeIssue, ieNombre> Groupe = {P, P, P, D, D, D};
  constexpr std::array<TypeIssue, ieNombre> SansDupontProf = {P, P, D, D, P, D};
  constexpr std::array<TypeIssue, ieNombre> Aucun = {P, P, P, D, P, P};
  constexpr std::array<TypeIssue, ieNombre> AucunFait = {F, F, F, D, F, F};
  std::vector<TypeLigne> L = {
      // The users base: every change is reserved to the supervisor and the administrators of the
      // current profile, except a user's own password, which its owner may change when it is
      // changeable (the supervisor changes anyone's).
      {U, IServiceGestionProxies::IID, "RecupererProxies", {F, F, F}, {}},
      {U, IServiceUtilisateur::IID, "Creer", {F, F, R},
       [this](TypeIdentiteEssai) {
         const String Nom = Unique(u"NOUVEAU");
         return std::vector<TValeur>{V("aNom", Nom), V("aLogin", Crypte<TypeLoginCrypte>(Nom)), V("aGenre", GU_Standard)};
       }},
      {U, IServiceUtilisateur::IID, "ModifierNom", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aNom", Unique(u"Autre"))}; }},
      {U, IServiceUtilisateur::IID, "ModifierLogin", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aLogin", Crypte<TypeLoginCrypte>(Unique(u"AUTRE")))};
       }},
      // Another user's password: the supervisor only.
      {U, IServiceUtilisateur::IID, "ModifierMotDePasse", {F, M, M},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aMotDePasse", Crypte<TypeMotDePasseCrypte>(u"Nouveau1"))};
       }},
      // One's own password, given again; for a teacher, the supervisor's.
      {U, IServiceUtilisateur::IID, "ModifierMotDePasse", {F, F, F, TypeIssue::Droits, M, M},
       [=](TypeIdentiteEssai AIdentite) {
         return std::vector<TValeur>{V("aNumeroUtilisateur", Moi[AIdentite]), V("aMotDePasse", Crypte<TypeMotDePasseCrypte>(MotsDePasse[AIdentite]))};
       }},
      {U, IServiceUtilisateur::IID, "ModifierAdminPotentiel", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aValeur", Boolean(true))}; }},
      {U, IServiceUtilisateur::IID, "ModifierMDPModifiable", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aValeur", Boolean(true))}; }},
      {U, IServiceUtilisateur::IID, "ModifierEmail", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aEmail", String(u"a@b.fr"))}; }},
      {U, IServiceUtilisateur::IID, "ModifierIdentifiantLDAP", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aIdentifiant", String(u"cn=x"))};
       }},
      {U, IServiceUtilisateur::IID, "Supprimer", {F, F, R}, Numero("aNumeroUtilisateur", &DroitsServicesReseau::Cible)},
      {U, IServiceUtilisateur::IID, "CreerDozeZodUtilisateur", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroUtilisateur", Cible()), V("aEmail", Unique(u"compte@")),
                                     V("aMotDePasse", String(u"Secret"))};
       }},
      {U, IServiceGroupeUtilisateurs::IID, "Creer", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aAutorisation", GA_Consult), V("aNom", Unique(u"Groupe "))};
       }},
      {U, IServiceGroupeUtilisateurs::IID, "ModifierNom", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroGroupe", GroupeCible()), V("aNom", Unique(u"Groupe "))}; }},
      {U, IServiceGroupeUtilisateurs::IID, "ModifierDroits", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroGroupe", GroupeCible()), V("aDroits", TBytes(32, 0xFF))}; }},
      {U, IServiceGroupeUtilisateurs::IID, "ModifierAutorisations", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroGroupe", GroupeCible()), V("aAutorisations", GA_Modif)};
       }},
      {U, IServiceGroupeUtilisateurs::IID, "ModifierOptionsDeconnexionAutomatique", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroGroupe", GroupeCible()), V("aActive", Boolean(true)), V("aDelai", Integer(10))};
       }},
      {U, IServiceGroupeUtilisateurs::IID, "Supprimer", {F, F, R},
       Numero("aNumeroGroupeUtilisateurs", &DroitsServicesReseau::GroupeCible)},
      {U, IServiceAffectationUtilisateur::IID, "Creer", {F, F, R},
       [=, this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroProfilServeur", Profil), V("aNumeroUtilisateur", Cible()),
                                     V("aNumeroGroupe", GroupeCible())};
       }},
      {U, IServiceAffectationUtilisateur::IID, "ModifierGroupe", {F, F, R},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroAffectation", AffectationCible()), V("aNumeroGroupe", GroupeCible())};
       }},
      {U, IServiceAffectationUtilisateur::IID, "Supprimer", {F, F, R},
       Numero("aNumeroAffectation", &DroitsServicesReseau::AffectationCible)},
      // The base holds one profile and takes no second: the administrators pass the rights and
      // are refused the creation; deleting the one profile would end the administrators' rights,
      // so the call names no profile and fails for that once the rights passed.
      {U, IServiceProfilServeur::IID, "Creer", {P, P, R}, {}},
      {U, IServiceProfilServeur::IID, "Supprimer", {P, P, R}, {}},
      {U, IServiceProfilServeur::IID, "ModifierNom", {F, F, R},
       [=](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroProfilServeur", Profil), V("aNom", String(u"Profil"))}; }},
      {U, IServiceProfilServeur::IID, "ModifierPortTcp", {F, F, R},
       [=](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroProfilServeur", Profil), V("aPortTcp", String(u"49300"))};
       }},
      // Before the profile is loaded below (a loaded profile keeps its host).
      {U, IServiceProfilServeur::IID, "SupprimerAssociationPosteHote", {F, F, R},
       [=](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroProfilServeur", Profil)}; }},
      {U, IServiceProfilServeur::IID, "ModifierBaseAssociee", {F, F, R},
       [=, this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("aNumeroProfilServeur", Profil), V("aIdentConnexion", CIdentConnexionAucune),
                                     V("aNomBase", Unique(u"Base")), V("aPourCopiePlanning", Boolean(true))};
       }},
      // Without a connection: the supervisor's call changes nothing, the administrator loads it.
      {U, IServiceProfilServeur::IID, "ModifierPlanningCharge", {F, F, R},
       [=](TypeIdentiteEssai AIdentite) {
         return std::vector<TValeur>{V("aNumeroProfilServeur", Profil), V("aIdentConnexion", CIdentConnexionAucune),
                                     V("aCharge", Boolean(AIdentite != ieSuperviseur))};
       }},
      // Out of service as it is: nothing to change.
      {U, IServiceProfilServeur::IID, "ModifierPlanningEnService", {F, F, R},
       [=](TypeIdentiteEssai) { return std::vector<TValeur>{V("aNumeroProfilServeur", Profil)}; }},
      // No stream: nothing to import.
      {U, IServiceImportBaseUtilisateurs::IID, "RecupererDonnees", {F, F, R}, {}},
      {U, IServiceDozeZod::IID, "Creer", {F, F, R},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("AEmail", Unique(u"dozezod@"))}; }},
      // Account 0: refused by the service's own rule.
      {U, IServiceDozeZod::IID, "ModifierSurSuccesCreation", {P, P, R}, {}},
      {U, IServiceDozeZod::IID, "ModifierSurEchecCreation", {P, P, R}, {}},
      {U, IServiceDozeZod::IID, "ModifierEmail", {P, P, R}, {}},
      {U, IServiceDozeZod::IID, "ModifierMotDePasse", {P, P, R}, {}},

      // The school base. The rights table says who passes; the inputs left empty name no
      // record, so most calls that pass are then refused by their own rules.
      {E, IServiceGestionProxies::IID, "RecupererProxies", {F, F}, {}},
      {E, IServiceEleve::IID, "Creer", {F, F, D, D, D, D},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("ANom", Unique(u"Eleve")), V("APrenom", String(u"Marie")),
                                     V("ADateNaissance", TDateTime(EncodeDate(2015, 3, 12)))};
       }},
      {E, IServiceEleve::IID, "CreerDansClasse", {F, F, D, D, D, D},
       [this](TypeIdentiteEssai) {
         return std::vector<TValeur>{V("ANom", Unique(u"Eleve")), V("APrenom", String(u"Paul")),
                                     V("ADateNaissance", TDateTime(EncodeDate(2015, 4, 1)))};
       }},
      // The guardian links: a whole link cannot travel while the links
      // have no stored form, and the empty inputs name no link.
      {E, IServiceRelationProfessionSituation::IID, nullptr, {P, P}, {}},
      // The subject and meta-subject links, the medical files with their information links and
      // the infirmary visits: the empty inputs name no record,
      // and a whole record of these tables cannot travel while they have no stored form.
      {E, IServiceRelationMatiereEleve::IID, nullptr, FicheEleve, {}},
      {E, IServiceRelationMetaMatiereEleve::IID, nullptr, FicheEleve, {}},
      {E, IServiceRelationDossierInfoMedical::IID, nullptr, FicheEleve, {}},
      // The reference lists: the empty inputs name no record.
      {E, IServiceCivilite::IID, nullptr, {P, P}, {}},
      {E, IServiceCompagnieAssurance::IID, nullptr, {P, P}, {}},
      {E, IServiceRegimeSortie::IID, nullptr, {P, P}, {}},
      {E, IServicePays::IID, nullptr, {P, P}, {}},
      {E, IServiceDepartement::IID, nullptr, {P, P}, {}},
      {E, IServiceLienParente::IID, nullptr, {P, P}, {}},
      {E, IServiceProfession::IID, nullptr, {P, P}, {}},
      // The family situations and the towns: the empty inputs name none (a town without a name
      // is refused, the staged guardians' and the towns' counts are the server's own).
      {E, IServiceSituation::IID, nullptr, {P, P}, {}},
      {E, IServiceVille::IID, nullptr, {P, P}, {}},
      {E, IServiceRegimeEleve::IID, nullptr, {P, P}, {}},
      {E, IServiceMotifDeSortie::IID, nullptr, {P, P}, {}},
      {E, IServiceProvenance::IID, nullptr, {P, P}, {}},
      {E, IServiceInfoMedicale::IID, nullptr, {P, P}, {}},
      {E, IServiceDiscipline::IID, nullptr, {P, P}, {}},
      {E, IServiceFonctionProf::IID, nullptr, {P, P}, {}},
      {E, IServiceGrade::IID, nullptr, {P, P}, {}},
      {E, IServiceModaliteAffectation::IID, nullptr, {P, P}, {}},
      {E, IServiceNatureSupport::IID, nullptr, {P, P}, {}},
      {E, IServicePoleDisciplinaire::IID, nullptr, {P, P}, {}},
      {E, IServicePersonnel::IID, "Creer", {F, F, F, D, D, D},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"Personnel")), V("APrenom", String(u"Luc"))}; }},
      // A new teacher refers to the built-in status, subject and rights profile, which the
      // served base's built-in articles do not all hold yet: no rule of its own refuses it.
      {E, IServiceProfesseur::IID, "Creer", AvecProfesseur,
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"Professeur")), V("APrenom", String(u"Lea"))}; }},
      {E, IServiceInspecteurPedagogique::IID, "Creer", {F, F},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"Inspecteur")), V("APrenom", String(u"Eve"))}; }},
      {E, IServiceFonctionPersonnel::IID, "Creer", {F, F, F, D, D, D},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"Fonction"))}; }},
      {E, IServiceEleveHistorique::IID, "Creer", {F, F, D, D, D, D},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"Ancien")), V("APrenom", String(u"Luc"))}; }},
      {E, IServiceProfesseurHistorique::IID, "Creer", {F, F, F, D, F, D},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ANom", Unique(u"AncienProfesseur")), V("APrenom", String(u"Ana"))}; }},
      {E, IServiceAutorisationPersonnel::IID, "Creer", {F, F, F, D, D, D},
       [this](TypeIdentiteEssai) { return std::vector<TValeur>{V("ALibelle", Unique(u"Profil personnel "))}; }},
      // The hosting tool's service and the web front end's (mask 8) are refused to the school
      // client program these clients are (ChaqueConnexionAtteintLesServicesDesTypesDeclares
      // calls them as a client of type 8). The services kept for the server's own code (the
      // stand-ins whose operations are not at their interfaces' positions):
      {E, IServiceFichiersHebergementServeur::IID, nullptr, {I, I, I}, {}},
      {E, IServiceBrennix::IID, "TraiterSaisiesNet", {I, I, I}, {}},
      // The teacher edition's merge (mask 8).
      {E, IServiceImportDastrel::IID, nullptr, {I, I, I}, {}},
      // The external files' own service is the server's; their reading is every client's (the
      // empty inputs name no file).
      {E, IServiceFichierExterne::IID, nullptr, {I, I, I}, {}},
      {E, IServiceFichierExterneServeur::IID, nullptr, {P, P}, {}},
#define QV_LIGNE_SUIVI_PROVISOIRE_(Interface) {E, Interface::IID, nullptr, {I, I, I}, {}},
      QV_SERVICES_SUIVI_PROVISOIRES_(QV_LIGNE_SUIVI_PROVISOIRE_)
#undef QV_LIGNE_SUIVI_PROVISOIRE_
      // The copies of the users base's groups and users and the rights precisions: the empty inputs name no record (a precision naming none is refused).
      {E, IServiceCopieGroupeUtilisateur::IID, nullptr, {P, P}, {}},
      {E, IServiceCopieUtilisateur::IID, nullptr, {P, P}, {}},
      {E, IServicePrecisionDroit::IID, nullptr, {P, P}, {}},
      // The homework book: the empty inputs name no entry, content, document or link (a
      // document's file is refused to a client not of kind 8).
      {E, IServiceCahierDeTexte::IID, nullptr, AvecProfesseur, {}},
      // The lessons' categories, entered with the book: the book's right, the teacher's too.
      {E, IServiceCategorieCahierDeTexte::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationCahierDeTexteElement::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceContenuDeCours::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceDocumentJoint::IID, nullptr, AvecProfesseur, {}},
      // The homework items: the empty inputs name no item, book or folder.
      {E, IServiceTravailAFaire::IID, nullptr, AvecProfesseur, {}},
      // A teacher acts only for himself: the empty inputs name teacher 0, not him.
      {E, IServiceRelationStageProfesseur::IID, "Creer", {P, P, P, D, D, D}, {}},
      {E, IServiceContenuDeCours::IID, "AffecterAuCoursEtDomaine",
       {P, P, TypeIssue::Derivee, TypeIssue::Derivee, TypeIssue::Droits}, {}},
      {E, IServiceDocumentJoint::IID, "CreerAvecElement", {P, P, TypeIssue::Derivee, TypeIssue::Derivee, TypeIssue::Droits}, {}},
      {E, IServiceRelationDocumentJointTAF::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceDocumentJointServeur::IID, nullptr, {I, I, I}, {}},
      // The replacement requests: the empty inputs name no request.
      {E, IServiceInfosDemandeRemplacement::IID, nullptr, {P, P}, {}},
      // The web news' and events' publics: the empty inputs name no
      // record.
      {E, IServiceInternetRelationActualitePublic::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceInternetRelationEvenementPublic::IID, nullptr, AvecProfesseur, {}},
      // The news categories and the establishment's documents: the empty inputs name no record;
      // their pictures' and files' readings and the photos are the web front end's (kind 8).
      {E, IServiceInternetCategorie::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceInternetCategorieServeur::IID, nullptr, {I, I, I}, {}},
      {E, IServiceDocJointEtablissement::IID, nullptr, {P, P, P, TypeIssue::Droits, P, P}, {}},
      {E, IServiceDocJointEtablissementServeur::IID, nullptr, {I, I, I}, {}},
      {E, IServicePhotos::IID, nullptr, {I, I, I}, {}},
      {E, IServicePhotosServeur::IID, nullptr, {I, I, I}, {}},
      // The teachers' links, next year's teacher needs and their groups' links, the kinds of
      // additional hours, the forecast alignments and their subject lines: the empty inputs name no record, and a whole link cannot travel while the links
      // have no stored form.
      {E, IServiceRelationProfMatiere::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationProfMetaMatiere::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationProfNiveau::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationProfPoleDisciplinaire::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationProfAHE::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceProfesseurPrevisionnel::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationProfesseurPrevisionnel::IID, nullptr, {P, P}, {}},
      {E, IServiceAHE::IID, nullptr, {P, P}, {}},
      {E, IServiceAlignementPrevisionnel::IID, nullptr, {P, P}, {}},
      {E, IServiceAlignementMatierePrevisionnel::IID, nullptr, {P, P}, {}},
      // The subjects: the empty inputs name no subject (or the empty
      // subject, which is refused), a whole subject as the table holds one is a duplicate.
      {E, IServiceMatiere::IID, nullptr, {P, P}, {}},
      // The base journal: the empty inputs name no entry.
      {E, IServiceInformationBase::IID, nullptr, {P, P}, {}},
      // The grid's sequences and sets of sequences: the empty inputs
      // name no record.
      {E, IServiceSequence::IID, nullptr, {P, P}, {}},
      {E, IServiceSequenceGrille::IID, nullptr, {P, P}, {}},
      // The direct cancellations of courses: the empty inputs name no course or cancellation.
      {E, IServiceAnnulationCoursDirect::IID, "Creer", {P, P}, {}},
      {E, IServiceAnnulationCoursDirect::IID, "ModifierDomaine", {P, P}, {}},
      {E, IServiceAnnulationCoursDirect::IID, "ModifierDomaineTableau", {P, P}, {}},
      {E, IServiceAnnulationCoursDirect::IID, "Supprimer", {P, P}, {}},
      {E, IServiceAnnulationCoursDirect::IID, "SupprimerTableau", {P, P}, {}},
      // The settings services: the empty inputs set a value (or name an index, a template or
      // a weekday that is refused by its own rule). The marks' settings are for this product's
      // own client programs (kind 8) only.
      {E, IServiceParametresAbsence::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresAnnee::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresBrevet::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresCalculateur::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresConfiguration::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresContact::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresDEP::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresExportNotanet::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresGEP::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresGrille::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresImportKrt::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresImpression::IID, nullptr, {P, P}, {}},
      // The report cards' print settings: the report cards' settings right, which no teacher
      // holds.
      {E, IServiceParametresImpression::IID, "ModifierParamImpBulletin",
       {P, P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits}, {}},
      {E, IServiceParametresLibelle::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresNotation::IID, nullptr, {I, I, I}, {}},
      {E, IServiceParametresPrevisionnel::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresPropriete::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresStatistiques::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresIdentite::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresRessources::IID, nullptr, {P, P}, {}},
      {E, IServiceParametresTachesAuto::IID, nullptr, {P, P}, {}},
      {E, IServiceGestionImportation::IID, nullptr, {P, P}, {}},
      // This product's course services are its own client programs' (kind 8), not the school
      // client program's these clients are; the course API, behind a local proxy, offers
      // nothing to a client (IServiceRelationCoursRessource has its row with the recording
      // stand-ins above).
      {E, IServiceCoursVlt::IID, nullptr, {I, I, I}, {}},
      {E, IServiceCours_DirectBasNiveau::IID, nullptr, {I, I, I}, {}},
      {E, IServiceCoursDirect::IID, nullptr, {I, I, I}, {}},
      {E, IServiceRessourceCoursDirect::IID, nullptr, {I, I, I}, {}},
      // The rooms, room groups and national-file rooms, the sites, travel times and zones: the
      // empty inputs name no record.
      {E, IServiceSalle::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationSalles::IID, nullptr, {P, P}, {}},
      {E, IServiceSalleGEP::IID, nullptr, {P, P}, {}},
      {E, IServiceSite::IID, nullptr, {P, P}, {}},
      {E, IServiceTrajetSite::IID, nullptr, {P, P}, {}},
      {E, IServiceZone::IID, nullptr, {P, P}, {}},
      // The levels, formation codes and class/MEF links, and the forecast courses: the empty inputs name no record. The stand-ins their cascades reach are
      // kept for the server's own code.
      {E, IServiceNiveau::IID, nullptr, {P, P}, {}},
      {E, IServiceMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationClasseMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceCoursPrevisionnel::IID, nullptr, {P, P}, {}},
      // The forecast classes, their MEF links, the class needs and their links to the forecast
      // services: the empty inputs name no record (or the built-in
      // forecast class, which is refused).
      {E, IServiceClassePrev::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationClassePrevMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceStructureClassePrev::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationStructureServiceClassePrev::IID, nullptr, {P, P}, {}},
      // The groups: the empty inputs name no group (or the empty
      // group, which is refused), a whole group as the table holds one is a duplicate.
      {E, IServiceGroupe::IID, nullptr, {P, P}, {}},
      // The subjects' families: the empty inputs name no record (or a
      // built-in one, which is refused), a whole record as its table holds one is a duplicate.
      {E, IServiceMetaMatiere::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationNiveauMetaMatiere::IID, nullptr, {P, P}, {}},
      {E, IServiceSousMatiere::IID, nullptr, {P, P}, {}},
      {E, IServiceSurMatiere::IID, nullptr, {P, P}, {}},
      // The specialities, the classes' subjects and the links around the teachers: the empty inputs name no record (a class that is none is refused).
      {E, IServiceSpecialite::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationClasseMatiere::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationProfsIncompatibles::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationProgressionProfesseur::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationRemplacantMatiere::IID, nullptr, AvecProfesseur, {}},
      // The teaching services: the empty inputs name no record, a
      // whole record as the table holds one is a duplicate. The stand-ins of the tests, their
      // links and the period links that they reach are kept for the server's own code.
      {E, IServiceService::IID, nullptr, AvecProfesseur, {}},
      // A sub-service: the services' right, or the teacher's right to create sub-services.
      {E, IServiceService::IID, "CreerSousService", AvecProfesseur, {}},
      // The students' memberships: one record (the empty inputs name no
      // record), and the operations by dates, this product's own client programs' (kind 8).
      {E, IServiceRelationRessourceEleveDor::IID, nullptr, FicheEleve, {}},
      {E, IServiceRelationRessourceEleve::IID, nullptr, {I, I, I}, {}},
      // The assessment's services: the empty inputs name no record (a whole record as the table
      // holds one is a duplicate); a consultation connection changes none of them.
      // The appraisals: every modification connection reaches the service, which checks the
      // right of each appraisal's kind (DroitsAppreciationsReseauTest.cpp). The empty inputs name
      // no appraisal, but a creation's make a general one (no teaching service): the group's
      // right and the main teacher's.
      {E, IServiceAppreciation::IID, nullptr, Aucun, {}},
      {E, IServiceAppreciation::IID, "Creer", GroupeProf, {}},
      {E, IServiceDevoir::IID, nullptr, GroupeProf, {}},
      {E, IServiceNoteDEleve::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationDevoirService::IID, nullptr, GroupeProf, {}},
      // The grading periods and their classes' and levels' links, likewise.
      {E, IServicePeriodeNotation::IID, nullptr, Groupe, {}},
      {E, IServiceRelationPeriodeNotationClasse::IID, nullptr, Groupe, {}},
      {E, IServiceRelationNiveauPeriodeNotation::IID, nullptr, Groupe, {}},
      // The coefficient sets, the students' attachments to them, the general coefficients and the
      // students' ECTS credits, likewise.
      {E, IServiceJeuCoefficient::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEleveJeuCoefficient::IID, nullptr, GroupeProf, {}},
      {E, IServiceCoefficientGeneral::IID, nullptr, GroupeProf, {}},
      {E, IServiceECTSEleve::IID, nullptr, GroupeProf, {}},
      // The competence evaluations of the year and of past years, their items and the students'
      // results on them, likewise.
      {E, IServiceEvaluation::IID, nullptr, GroupeProf, {}},
      {E, IServiceEvaluationHistorique::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEvaluationSousItem::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEvaluationEleve::IID, nullptr, GroupeProf, {}},
      // The framework's elements, competences, sub-items and acquisition levels, likewise.
      {E, IServiceElementPilierDeCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceSousItem::IID, nullptr, GroupeProf, {}},
      {E, IServiceNiveauDAcquisition::IID, nullptr, GroupeProf, {}},
      // The stages, the pillars, the stages' pillars and the classes' pillars, likewise.
      {E, IServicePalier::IID, nullptr, GroupeProf, {}},
      {E, IServicePilierDeCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationPalierPilierDeCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationClassePilierDeCompetence::IID, nullptr, GroupeProf, {}},
      // The year appraisals, the ready-made appraisal texts and the report-card layouts, likewise.
      {E, IServiceAppreciationAnnuelle::IID, nullptr, GroupeProf, {}},
      {E, IServiceAppreciationGenerique::IID, nullptr, GroupeProf, {}},
      {E, IServiceBulletin::IID, nullptr, Groupe, {}},
      // The services' settings per period, the students' bonuses and period mentions, likewise.
      {E, IServiceRelationPeriodeNotationService::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEleveService::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationPeriodeNotationEleve::IID, nullptr, GroupeProf, {}},
      // The students' competence results, the exams, their papers, the exam marks, the diploma
      // records and the head teacher's opinions, likewise.
      {E, IServiceRelationElevePilierDeCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEleveElementPilier::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEleveCompetence::IID, nullptr, GroupeProf, {}},
      {E, IServiceRelationEleveSousItem::IID, nullptr, GroupeProf, {}},
      {E, IServiceExamenScolaire::IID, nullptr, Aucun, {}},
      {E, IServiceRelationExamenScolaireMetaMatiere::IID, nullptr, Aucun, {}},
      {E, IServiceNoteExamen::IID, nullptr, GroupeProf, {}},
      {E, IServiceInfosBrevetEleve::IID, nullptr, Groupe, {}},
      // The common core's level and attestation: the stages' validation, DURAND's too.
      {E, IServiceInfosBrevetEleve::IID, "ModifierNiveauDAcquisitionSocle", GroupeProf, {}},
      {E, IServiceInfosBrevetEleve::IID, "ModifierNiveauDAcquisitionSocleTableau", GroupeProf, {}},
      {E, IServiceInfosBrevetEleve::IID, "ModifierDateAttestationSocle", GroupeProf, {}},
      {E, IServiceInfosBrevetEleve::IID, "ModifierDateAttestationSocleTableau", GroupeProf, {}},
      {E, IServiceAvisChefDEtablissement::IID, nullptr, Groupe, {}},
      // The marks-statement templates, the mentions and the history records: the operations
      // written by hand, likewise (the declared ones, and every one of the previous years', take
      // their rows from their declarations below, a consultation connection refused by the
      // rights table).
      {E, IServiceMaquetteReleve::IID, nullptr, GroupeProf, {}},
      {E, IServiceMention::IID, nullptr, Groupe, {}},
      {E, IServiceHistorique::IID, nullptr, Aucun, {}},
      // The council sessions, their clock times, the councils' and participants'
      // unavailabilities, the summonses, the council courses and the hindering lessons, likewise.
      {E, IServiceSessionConseil::IID, nullptr, Aucun, {}},
      {E, IServiceHoraireSession::IID, nullptr, Aucun, {}},
      {E, IServiceIndisponibiliteConseil::IID, nullptr, Aucun, {}},
      {E, IServiceIndisponibiliteParticipantConseil::IID, nullptr, Aucun, {}},
      {E, IServiceConvocationConseil::IID, nullptr, Aucun, {}},
      {E, IServiceCoursConseilDeClasse::IID, nullptr, Aucun, {}},
      {E, IServiceCoursGenantSession::IID, nullptr, Aucun, {}},
      // The class councils: the empty inputs name no council nor session; the array operations
      // over empty arrays (and every council of a base without any) are done; a consultation
      // connection changes nothing.
      {E, IServiceConseilDeClasse::IID, "SetObligatoireTableauPersonnelsDansTableau",
       AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "SetObligatoireTableauProfsDansTableau",
       AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau",
       AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "TraiterTableauSurModificationPlageDates",
       AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "TraiterTableauSurChangementAnneeScolaire",
       AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "SupprimerTableau", AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, "SupprimerTous", AucunFait, {}},
      {E, IServiceConseilDeClasse::IID, nullptr, Aucun, {}},
      // The establishments, the held establishments and their first languages: the empty inputs name no record (or the main held establishment, which
      // is refused).
      {E, IServiceEtablissement::IID, nullptr, {P, P}, {}},
      {E, IServiceEtablissementBase::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationEtablissementLV1::IID, nullptr, {P, P}, {}},
      // The establishments' reference lists and their links, the families and the staged
      // national-file teaching services: the empty inputs name no
      // record (or a built-in one, which is refused). The stand-ins their cascades reach are
      // kept for the server's own code.
      {E, IServiceGenreEtablissement::IID, nullptr, {P, P}, {}},
      {E, IServiceContrat::IID, nullptr, {P, P}, {}},
      {E, IServiceLV1::IID, nullptr, {P, P}, {}},
      {E, IServiceOption::IID, nullptr, {P, P}, {}},
      {E, IServiceFiliere::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationSpecialiteOption::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationOptionEtablissement::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationSpecialiteEtablissement::IID, nullptr, {P, P}, {}},
      {E, IServiceFamille::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationFamille::IID, nullptr, {P, P}, {}},
      {E, IServiceFamilleGenerique::IID, nullptr, {P, P}, {}},
      {E, IServiceServiceGEP::IID, nullptr, {P, P}, {}},
      // The national exports' staged constants, MEFs, statistics codes and links: their
      // operations written by hand (the plain ones take their declared rows); the empty inputs
      // name no record.
      {E, IServiceConstanteGEP::IID, "SupprimerToutes", {P, P}, {}},
      {E, IServiceMEFGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceMEFStat4GEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceRelationDivisionMEFGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationGroupeDivisionGEP::IID, "Creer", {P, P}, {}},
      {E, IServiceRelationGroupeDivisionGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationGroupeEleveGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationMatiereEleveGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationMatiereMEFGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceMatiereGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceGroupeGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceDivisionGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceDivisionGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceEleveGEPDirect::IID, "ModifierSurModele", {P, P}, {}},
      {E, IServiceEleveGEPDirect::IID, "Supprimer", {P, P}, {}},
      {E, IServiceModaliteGEP::IID, "TransfererVersKrT", {P, P}, {}},
      {E, IServiceModaliteGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceProfesseurGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceProfesseurGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationProfesseurProfesseurGEP::IID, "DeferencerGEP", {P, P}, {}},
      {E, IServiceRelationProfesseurProfesseurGEP::IID, "DeferencerGEPTableau", {P, P}, {}},
      {E, IServiceRelationProfesseurProfesseurGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceMatiereGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationMatiereMatiereGEP::IID, "DeferencerGEP", {P, P}, {}},
      {E, IServiceRelationCoursServiceGEP::IID, "SupprimerCorrespondancesRessource", {P, P}, {}},
      {E, IServiceRelationCoursServiceGEP::IID, "SupprimerCorrespondancesRessourcesLieesA", {P, P}, {}},
      {E, IServiceRelationCoursServiceGEP::IID, "EnleverCorrespondancesCoursNumero", {P, P}, {}},
      {E, IServiceRelationCoursServiceGEP::IID, "Supprimer", {P, P}, {}},
      {E, IServiceRelationCoursServiceGEP::IID, "SupprimerTableau", {P, P}, {}},
      {E, IServiceRelationMatiereMatiereGEP::IID, "DeferencerGEPTableau", {P, P}, {}},
      {E, IServiceRelationMatiereMatiereGEP::IID, "SupprimerTableau", {P, P}, {}},
      // The subject/MEF relations, their mother/daughter links, the forecast services, their links
      // to them and to one another: the empty inputs name no record. The
      // structures' stand-ins are kept for the server's own code.
      {E, IServiceRelationMatiereMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationRelationsMatiereMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationServicePrevisionnelMatiereMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationServicesPrevisionnels::IID, nullptr, {P, P}, {}},
      {E, IServiceServicePrevisionnel::IID, nullptr, {P, P}, {}},
      // The forecast structures by level, their subject/MEF links and slots: the empty inputs name no record, a whole structure as the table holds one is a
      // duplicate.
      {E, IServiceStructurePRV::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationStructureMatiereMEF::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationDisciplineStructurePRV::IID, nullptr, {P, P}, {}},
      // The weightings, modalities, service modalities, group components, statuses and
      // precision entries: the empty inputs name no record (or a
      // built-in one, which is refused), a whole record as its table holds one is a duplicate.
      {E, IServicePonderation::IID, nullptr, {P, P}, {}},
      {E, IServiceModalite::IID, nullptr, {P, P}, {}},
      {E, IServiceModaliteService::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationGroupeComposante::IID, nullptr, {P, P}, {}},
      {E, IServiceStatut::IID, nullptr, {P, P}, {}},
      {E, IServiceSaisiePrecision::IID, nullptr, {P, P}, {}},
      // The class parts, partitions, links between parts, simulations and their class links:
      // the empty inputs name no record.
      {E, IServicePartieDeClasse::IID, nullptr, {P, P}, {}},
      {E, IServicePartition::IID, nullptr, {P, P}, {}},
      {E, IServiceRelationPartiesDeClasse::IID, nullptr, {P, P}, {}},
      {E, IServiceSimulation::IID, nullptr, AvecProfesseur, {}},
      {E, IServiceRelationClasseSimulation::IID, nullptr, AvecProfesseur, {}},
      // The dossiers, their elements, places, subjects and actors, the sanctions, the exemptions
      // and the student statuses: the empty inputs name no record (a record created from them
      // lacks its required student, subject or nature, or is created and deleted by the call's
      // own rules); past the rights, refused or done by their own rules. The dossiers and their
      // elements: the standard user by the school-life dossiers' modification, the teacher by
      // his profile's rights to create and change them; their places and actors name no
      // teacher's right, a subject's creation names his right to create subjects.
      {E, IServiceDossier::IID, nullptr, {P, P, P, TypeIssue::Droits, P, TypeIssue::Droits}, {}},
      {E, IServiceElementDossier::IID, nullptr, {P, P, P, TypeIssue::Droits, P, TypeIssue::Droits}, {}},
      {E, IServiceLieuDossier::IID, nullptr, {P, P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits}, {}},
      {E, IServiceObjetDossier::IID, nullptr, {P, P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits}, {}},
      {E, IServiceObjetDossier::IID, "Creer", {P, P, P, TypeIssue::Droits, P, TypeIssue::Droits}, {}},
      {E, IServiceActeurDossier::IID, nullptr, {P, P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits}, {}},
      {E, IServiceSanction::IID, nullptr, {P, P, P, TypeIssue::Droits, P, TypeIssue::Droits}, {}},
      // The exemptions: a staff member's right alone, no user's or teacher's.
      {E, IServiceDispense::IID, nullptr, {P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits}, {}},
      // The student statuses: no right names them, every identity that may modify.
      {E, IServiceStatutEleve::IID, nullptr, {P, P, P, TypeIssue::Droits, P, P}, {}},
  };
  // The school base's operations built whose rows take the empty inputs: past the rights table, refused or
  // done by their own rules.
  const auto Passent = [&](const TGUID& AService, std::initializer_list<const char*> AOperations) {
    for (const char* O : AOperations) L.push_back({E, AService, O, {P, P}, {}});
  };
  // The same with every identity's answer.
  const auto Selon = [&](const TypeIssues& AIssues, const TGUID& AService, std::initializer_list<const char*> AOperations) {
    for (const char* O : AOperations) L.push_back({E, AService, O, AIssues, {}});
  };
  // The same, with what the rights give each identity.
  const auto PassentSelon = [&](const TGUID& AService, const std::array<TypeIssue, ieNombre>& AIssues,
                                std::initializer_list<const char*> AOperations) {
    for (const char* O : AOperations) L.push_back({E, AService, O, AIssues, {}});
  };
  // The declared services of the assessment, the orientation and the internships: what their
  // rights give (the other declared services' rows are derived).
  const std::map<std::string_view, std::array<TypeIssue, ieNombre>> IssuesDeclarees = {
      {"IServiceMaquetteReleve", GroupeProf}, {"IServiceMention", Groupe}, {"IServiceHistorique", Aucun},
      {"IServiceAnneePrecedente", Aucun}, {"IServiceSousFamille", Aucun}, {"IServiceOrientation", Aucun},
      {"IServiceRelationOrientationNiveau", Aucun}, {"IServiceRelationOrientationEtablissement", Aucun},
      {"IServiceNature", Aucun}, {"IServiceOrientationEleve", GroupeProf}, {"IServiceModeleOrientation", Aucun},
      {"IServiceCommentaireOrientation", Aucun}, {"IServiceAvisOrientation", Aucun},
      {"IServiceBasesProfesseurs", GroupeProf}, {"IServiceMetier", GroupeProf}, {"IServiceDomaineProfessionnel", GroupeProf},
      {"IServiceFonctionEntreprise", GroupeProf}, {"IServiceSecteurDActivite", Aucun},
      {"IServiceRelationEntrepriseMetier", GroupeProf}, {"IServiceEntreprise", GroupeProf}, {"IServiceSiegeSocial", GroupeProf},
      {"IServiceStage", GroupeProf}, {"IServiceRelationStageMaitreDeStage", GroupeProf},
      {"IServiceRelationStageProfesseur", GroupeProf}, {"IServiceSuiviStage", GroupeProf},
      {"IServiceSessionDeStage", GroupeProf}, {"IServiceRelationSessionDeStageRessource", GroupeProf},
      {"IServiceTypeDeStage", GroupeProf}, {"IServiceOffreDeStage", GroupeProf}, {"IServiceSujetDeStage", GroupeProf}};
  const auto PassentDeclaree = [&](const char* AInterface, const TGUID& AService, const char* AOperation) {
    const auto Trouve = IssuesDeclarees.find(AInterface);
    if (Trouve == IssuesDeclarees.end())
      Passent(AService, {AOperation});
    else
      PassentSelon(AService, Trouve->second, {AOperation});
  };
  // The students' logins and passwords.
  Selon(LoginEleve, IServiceEleve::IID, {"ModifierLogin", "ModifierLoginENT", "ModifierLoginCAS", "ModifierMotDePasse",
                                         "AffecterAuthentifiantInitialDeGenre", "ModifierLoginENTTableau",
                                         "SupprimerLoginCASTableau"});
  Selon(FicheEleve, IServiceEleve::IID, {"CreerDelegue", "CreerSurModeleAvecCoordonnees", "ModifierSurModele", "ModifierCoordonnees",
                               "ModifierASSR1", "ModifierASSR2", "ModifierIdPrv", "ModifierNom", "ModifierPrenom",
                               "ModifierDateNaissance", "ModifierCodePostal", "ModifierAdresse1", "ModifierAdresse2",
                               "ModifierAdresse3", "ModifierAdresse4", "ModifierVille", "ModifierPays",
                               "ModifierPaysTableau", "ModifierEmailAutorise", "ModifierEmailAutoriseTableau",
                               "ModifierSMSAutorise", "ModifierSMSAutoriseTableau", "ModifierTelephonePortable",
                               "ModifierIndicatifTelephonique", "ModifierEmail", "ModifierAccepteCourrier",
                               "ModifierAccepteCourrierTableau",
                               "ModifierSurModeleAvecCoordonnees", "ModifierSurModeleAvecCoordonneesEtAuthentifiants"});
  // The students' deletion, guardians, delegates, departure and change of year.
  // Deleting every student is the administrators'; the students' list without photos is read.
  Selon(FicheEleve, IServiceEleve::IID, {"Supprimer", "SupprimerTableau", "SupprimerTous", "DetacherDeSesResponsables",
                               "DetacherDeSonResponsableLegal", "DetacherDeSonResponsableLegalTableau",
                               "EnleverContraintesDelegue", "ChangerStatutDelegue", "ChangerStatutDelegueTableau",
                               "TtSurSortieEtablissement", "ModifierDateSortieEtablissement",
                               "ModifierDateSortieEtablissementTableau", "TtSurChangementAnneeScolaire",
                               "TtTableauSurChangementAnneeScolaire", "ReintegrerLesAnciensEleves",
                               "ReserverIdPrvSiNonAttribue", "ModifierExamenScolaire",
                               "ModifierExamenScolaireTableau"});
  Selon({P, P, P, P, P, P}, IServiceEleve::IID, {"RemplirTableauSansPhoto"});
  // The students' setters of one value with more behaviour (their array forms are declared).
  Selon(FicheEleve, IServiceEleve::IID, {"ModifierPSC1", "ModifierEtablissementAnneePrecedente", "ModifierMEFScolaritePrecedente",
                               "ModifierNomDivisionGEP", "ModifierNiveauASSR", "ModifierOptionHistoireDesArts",
                               "ModifierAvisChefDEtablissement", "ModifierEvaluationA2LangueRegionale",
                               "ModifierOptionLangueRegionaleA2", "ModifierNumeroDefautEtablissementBase",
                               "ModifierPrenom2", "ModifierPrenom3"});
  // The students' meals.
  Selon(FicheEleve, IServiceEleve::IID, {"ModifierRegimeEleve", "ModifierRegimeTableau", "ModifierRegimeHebdomadaire",
                               "ModifierRegimeQuotidien", "ModifierRegimeQuotidienTableau", "ModifierRepasMidiTableau",
                               "ModifierRepasSoirTableau"});
  // The guardians' operations with more behaviour than one field (their plain setters are
  // declared); those that set a login, a password or a whole login record are refused to the
  // standard user, whose group lacks the students' file's right that the login right sits under.
  Selon(FicheEleve, IServiceResponsable::IID,
          {"Creer", "CreerAvecInfosComplet", "CreerAvecInfosCompletAuthDefaut", "ModifierSurModele",
           "ModifierSurModeleAvecCoordonnees", "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3",
           "ModifierAdresse4", "ModifierCodePostal", "ModifierVille", "ModifierPays", "ModifierEmail",
           "ModifierTelephoneFixe", "ModifierTelephonePortable", "ModifierIndicatif", "ModifierTelephoneBureau",
           "ModifierLogin", "ModifierLoginSelonModeTableau", "ModifierMotDePasse", "ModifierMotDePasseAleatoireTableau",
           "ModifierLoginENT", "ModifierLoginCAS", "ModifierAutorisationEmail", "ModifierAutorisationSMS",
           "ModifierAutorisationCourrierPapier", "ModifierAdressePrivee", "AffecterAuthentifiantInitialDeGenre",
           "AffecterAuthentifiantParDefaut", "AffecterAuthentifiantENTParDefaut", "AffecterAuthentifiantCASParDefaut",
           "ModifierAuthentifiant", "ModifierAuthentifiantENT", "ModifierAuthentifiantCAS", "ModifierCoordonnees",
           "EnleverContraintesDelegue", "ChangerStatutDelegue", "ChangerStatutDelegueTableau",
           "ReserverIdPrvSiNonAttribue", "ModifierLoginENTTableau", "ReinitialiserDestinatairesSMS",
           "ReinitialiserDestinatairesSMSPourResponsablesDEleves", "ReinitialiserDestinatairesSMSPourResponsables",
           "SupprimerNonDeleguesSansEleve", "Supprimer", "SupprimerTableau"});
  // The teachers' deletion.
  Selon(AvecProfesseur, IServiceProfesseur::IID, {"Supprimer", "SupprimerTableau"});
  Selon({P, P, D, D, D, D}, IServiceProfesseur::IID, {"SupprimerTous"});
  Selon(AvecProfesseur, IServiceProfesseur::IID,
          {"CreerAvecInfosCompletAvecAuthEtContraintesDef", "ModifierSurModele",
           "ModifierSurModeleAvecCoordonneesEtAuthentifiant", "ModifierSurModeleAvecAuthentifiant", "ModifierNom",
           "ModifierPrenom", "ModifierQuotiteServiceRendu", "ModifierNumeroCoordonnees", "ModifierCoordonnees",
           "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4", "ModifierCodePostal",
           "ModifierTelephoneFixe", "ModifierTelephonePortable", "ModifierIndicatif", "ModifierEmail",
           "ModifierEmailTableau", "ModifierLoginInternet", "ModifierLoginInternetSelonMode",
           "ModifierLoginInternetSelonModeTableau", "ModifierMotDePasseInternet", "ModifierMotDePasseInternetTableau",
           "ModifierAleatoirementMotDePasseInternet", "ModifierAleatoirementMotDePasseInternetTableau",
           "ModifierAuthentifiant", "ModifierAuthentifiantENT", "ModifierAuthentifiantCAS",
           "ModifierAuthentifiantDastrel", "ModifierMotDePasseDastrel", "ModifierMotDePasseDastrelTableau",
           "AffecterMotDePasseDastrelAleatoireTableau", "InitialiserMotDePasseDastrelTableau", "ModifierLoginENT",
           "ModifierLoginENTSelonMode", "ModifierLoginENTSelonModeTableau", "ModifierLoginCAS",
           "AffecterAuthentifiantInitialDeGenre",
           "ModifierDateDerniereModificationMotDePasseInternet", "ModifierDateDerniereConnexionInternet",
           "ModifierDateDerniereTentativeConnexionCompteAvecEchec",
           // The setters of one value with more behaviour (their array forms are declared).
           "ModifierQuotiteService", "ModifierDiscipline", "ModifierMatierePref", "ModifierVille", "ModifierPays",
           "ModifierAccepteSMS", "ModifierAccepteEmail", "ModifierAccepteCourrier"});
  Selon(FicheEleve, IServiceEleveHistorique::IID, {"Supprimer", "SupprimerTableau"});
  // The teachers' half-board days, constraints' reset and photos (their timetable constraints are
  // declared); the former teachers' deletion.
  Selon(AvecProfesseur, IServiceProfesseur::IID,
          {"ModifierJoursConcernesDemiPension", "AjouterOuRetirerJoursDansJoursConcernesDemiPension",
           "ModifierJoursConcernesDemiPensionTableau", "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
           "AffecterContraintesInitiales", "ReInitialiserContraintesTableau"});
  Selon({P, P, P, P, P, P}, IServiceProfesseur::IID, {"RemplirTableauSansPhoto"});
  Selon(AvecProfesseur, IServiceProfesseurHistorique::IID, {"Supprimer", "SupprimerTableau"});
  Selon(SansProfesseur, IServicePersonnel::IID,
          {"CreerPresident", "CreerEntierement", "ModifierSurModele", "ModifierCivilite", "ModifierCiviliteTableau",
           "ModifierNom", "ModifierPrenom", "ModifierFonction", "ModifierFonctionTableau", "ModifierAutorisation",
           "ModifierAutorisationTableau", "ModifierAutoriseSanction", "ModifierAutoriseSanctionTableau",
           "ModifierPresidentConseil", "ModifierCoordonnees", "ModifierReferenceCoordonnees", "ModifierAuthentifiant",
           "ModifierLoginInternet", "ModifierMotDePasseInternet", "ModifierAuthentifiantCAS", "ModifierLoginENT",
           "ModifierLoginCAS", "AffecterAuthentifiantInitialDeGenre", "ModifierLoginENTTableau",
           "ModifierDestinataireInfosGenerales", "ModifierDestinataireInfosGeneralesTableau",
           "ModifierDestinataireInfosParent", "ModifierDestinataireInfosParentTableau", "ModifierAvecSMS",
           "ModifierAvecSMSTableau", "ModifierAccepteEmail", "ModifierAccepteEmailTableau", "ModifierAccepteCourrier",
           "ModifierAccepteCourrierTableau", "ModifierPays", "ModifierPaysTableau", "ModifierLienUtilisateur",
           "ModifierLoginSelonModeTableau", "AffecterMotDePasseAleatoireTableau", "ModifierEmail",
           "ModifierTelephonePortable", "ModifierIndicatif", "RemplacerPresidentDuConseilDeClassePar",
           "EnleverPresidentDuConseilDeClasse", "Supprimer", "SupprimerTableau"});
  Passent(IServiceInspecteurPedagogique::IID,
          {"CreerSurModele", "CreerSurModeleAvecCoordonnees", "ModifierCivilite", "ModifierCiviliteTableau", "ModifierNom",
           "ModifierPrenom", "ModifierCoordonnees", "ModifierAuthentifiant", "ModifierAuthentifiantCAS", "ModifierLoginENT",
           "ModifierLoginCAS", "AffecterAuthentifiantInitialDeGenre", "ModifierLoginSelonModeTableau",
           "ModifierLoginENTTableau", "AffecterMotDePasseAleatoireTableau", "ModifierTableauDiscipline",
           "ModifierTableauDisciplineTableau", "Supprimer", "SupprimerTableau"});
  Passent(IServiceRelationInspecteurDiscipline::IID, {"Creer", "CreerTableau", "Supprimer", "SupprimerTableau"});
  Selon(SansProfesseur, IServiceFonctionPersonnel::IID,
          {"CreerSurModele", "ModifierTousLesChamps", "ModifierNom", "ModifierGenre", "Supprimer", "SupprimerTableau"});
  Selon(SansProfesseur, IServiceRelationPersonnelRessource::IID, {"Creer", "AffecterLesResourcesAuPersonnel", "Supprimer", "SupprimerTableau"});
  Passent(IServiceAuthentifiant::IID, {"Creer", "Modifier", "ModifierLoginEnHexa", "ModifierMotDePasseEnHexa",
                                       "ModifierMasquerMotDePasse", "ModifierDateModifMDP", "FaireSurChangement",
                                       "Supprimer", "SupprimerTableau"});
  Passent(IServiceAutorisationProfesseur::IID, {"CreerSurModele", "ModifierSurModele", "ModifierLibelle",
                                                "ModifierOptionsDeconnexionAutomatique", "ModifierOngletPublie",
                                                "Supprimer", "SupprimerTableau"});
  // The declared services' plain operations (every kind but main) take their kind's row from
  // their declarations, so that none lacks one: past the rights table, refused or done by their
  // own rules. Their operations written by hand have theirs here. The staged guardians' service
  // is the server's own, behind a local proxy: no client builds a call of it.
#define QV_LIGNE_DECLAREE_(Interface, Operation, Genre)                                        \
  if (std::string_view(#Genre) != "Main" && std::string_view(#Interface) != "IServiceResponsableGEP") \
    PassentDeclaree(#Interface, Interface::IID, #Operation);
#define QV_LIGNES_DECLAREES_(Interface) QV_GENRES_OPERATIONS_##Interface(QV_LIGNE_DECLAREE_)
  QV_SERVICES_DECLARES_ECOLE(QV_LIGNES_DECLAREES_)
#undef QV_LIGNES_DECLAREES_
#undef QV_LIGNE_DECLAREE_
  Passent(IServiceAutorisationPersonnel::IID, {"Modifier", "ModifierSaisieAutorisee", "Supprimer", "SupprimerTableau"});
  Passent(IServiceCoordonnees::IID, {"CreerSurModele", "ModifierSurModele", "ModifierTelephonePortable", "ModifierEmail",
                                     "MettreAJourIndicatifsTelephonique", "FaireSurChangement", "Supprimer"});
  Selon(FicheEleve, IServiceDossierMedical::IID, {"Supprimer"});
  // The school life's operations: each identity's answer by the rights that name their changes
  // (the standard user holds them all here; the teacher with the rights, those of his profile
  // that name them; no right names those every modifying identity passes).
  const auto PassentVieScolaire = [&](const TGUID& AService, const std::array<TypeIssue, ieNombre>& AIssues,
                                      std::initializer_list<const char*> AOperations) {
    for (const char* O : AOperations) L.push_back({E, AService, O, AIssues, {}});
  };
  constexpr std::array<TypeIssue, ieNombre> VsGroupeProf = {P, P, P, TypeIssue::Droits, P, TypeIssue::Droits};
  constexpr std::array<TypeIssue, ieNombre> VsGroupe = {P, P, P, TypeIssue::Droits, TypeIssue::Droits, TypeIssue::Droits};
  constexpr std::array<TypeIssue, ieNombre> VsAucun = {P, P, P, TypeIssue::Droits, P, P};
  // The shared-format lines' and the absence sequences' operations written by hand.
  PassentVieScolaire(IServiceAbsenceFormatGEP::IID, VsGroupe,
          {"CreerAbsence", "CreerRetard", "Modifier", "ModifierMotifAbsence", "ModifierMotifRetard", "SupprimerToutesLes"});
  PassentVieScolaire(IServiceSequenceAbsence::IID, VsAucun, {"Creer", "SupprimerToutes"});
  // The orientation catalogue, the pupils' orientation, the teacher-edition log and the
  // sub-families' operations written by hand: the empty inputs name no record (a carry-over or an
  // array deletion of none is done).
  PassentSelon(IServiceOrientation::IID, Aucun, {"Modifier", "Supprimer", "SupprimerTableau"});
  PassentSelon(IServiceRelationOrientationNiveau::IID, Aucun, {"Creer", "Modifier"});
  PassentSelon(IServiceNature::IID, Aucun, {"Modifier", "Supprimer"});
  PassentSelon(IServiceOrientationEleve::IID, GroupeProf, {"Modifier", "ReporterOrientationTableauElevesDeType1VersType2"});
  PassentSelon(IServiceModeleOrientation::IID, Aucun, {"Modifier"});
  PassentSelon(IServiceCommentaireOrientation::IID, Aucun, {"ModifierSurModele"});
  PassentSelon(IServiceBasesProfesseurs::IID, GroupeProf, {"CreerInfosBaseProf", "ModifierInfosBaseProf"});
  PassentSelon(IServiceSousFamille::IID, Aucun, {"Supprimer", "SupprimerTableau"});
  // The infirmary's acts and symptoms: a deletion of article 0, refused by its own rules.
  PassentVieScolaire(IServiceActeMedical::IID, VsGroupe, {"Supprimer"});
  PassentVieScolaire(IServiceSymptomeMedical::IID, VsGroupe, {"Supprimer"});
  // The boarding absences: a creation for student 0 and a deletion of article 0, refused by their
  // own rules; the re-alignment of an empty table.
  PassentVieScolaire(IServiceAbsenceInternat::IID, VsGroupe, {"Creer", "ConvertirSuivantJoursOuvresEtFeries", "Supprimer"});
  // The punishments' executions and postponements: article 0, refused by their own rules.
  PassentVieScolaire(IServiceProgrammationPunition::IID, VsGroupeProf,
          {"Creer", "ModifierSurveillants", "ModifierDateRealisation", "Supprimer"});
  PassentVieScolaire(IServiceReportPunition::IID, VsGroupeProf, {"ModifierSurveillants", "Supprimer"});
  // The punishments: a model naming no nature, article 0, refused by their own rules; an empty
  // array depersonalised and an empty table emptied, done.
  PassentVieScolaire(IServicePunition::IID, VsGroupeProf, {"CreerSurModele", "Modifier", "ModifierObjetDossier", "ModifierPlaceExclusion",
                                  "ModifierDuree", "ModifierPlaceEtDureeExclusion", "ModifierDateDemande",
                                  "ModifierDemandeurs", "DepersonnaliserTableau", "Supprimer", "SupprimerToutes"});
  // The natures: article 0 rewritten or deleted, refused by their own rules; an empty array, done.
  PassentVieScolaire(IServiceNaturePunition::IID, VsAucun, {"ModifierSurModele", "Supprimer", "SupprimerTableau"});
  PassentVieScolaire(IServiceNatureSanction::IID, VsAucun, {"ModifierSurModele", "Supprimer", "SupprimerTableau"});
  // The companies' lists: article 0 rewritten or deleted, refused by their own rules; an empty
  // array, done.
  PassentSelon(IServiceMetier::IID, GroupeProf, {"Supprimer", "SupprimerTableau"});
  PassentSelon(IServiceDomaineProfessionnel::IID, GroupeProf, {"Supprimer", "SupprimerTableau"});
  // The companies and head offices: their operations written by hand on article 0, refused by
  // their own rules (a company's mobile of none left alone), an empty array, done.
  PassentSelon(IServiceEntreprise::IID, GroupeProf,
          {"Modifier", "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4", "ModifierCodePostal",
           "ModifierVille", "ModifierPays", "ModifierTelFixe", "ModifierTelMobile", "ModifierFax", "ModifierEMail",
           "InverserHebergement", "ModifierMetiers", "ModifierCoordonneesSiegeSocial", "ModifierSiegeSocialSurModele",
           "Supprimer"});
  PassentSelon(IServiceSiegeSocial::IID, GroupeProf,
          {"ModifierSurModele", "ModifierAdresse1", "ModifierAdresse2", "ModifierAdresse3", "ModifierAdresse4",
           "ModifierCodePostal", "ModifierVille", "ModifierPays", "ModifierTelFixe", "ModifierTelMobile", "ModifierFax",
           "ModifierEMail", "ModifierCoordonnees", "Supprimer", "SupprimerTableau"});
  // The tutors: a creation for company 0 and the changes of article 0 refused by their own
  // rules, the empty arrays done, past the right to enter tutors (which DUPONT lacks, DURAND
  // holds); their login records and passwords refused to every one without the group's right,
  // teachers included.
  PassentSelon(IServiceMaitreDeStage::IID, SansDupontProf,
          {"CreerAvecInfosCompletAuthDefaut", "Creer", "ModifierSurModeleAvecCoordonnees", "ModifierCivilite",
           "ModifierCiviliteTableau", "ModifierNom", "ModifierPrenoms", "ModifierEmail", "ModifierTelFixe", "ModifierTelPort",
           "ModifierIndicatif", "ModifierNumeroFax", "ModifierSMSAutorise", "ModifierDestMail", "ModifierNumeroEntreprise",
           "ModifierDestinataireBulletin", "ModifierDestinataireCourrier", "ModifierFonctionEntreprise", "Supprimer",
           "SupprimerTableau"});
  for (const char* O : {"ModifierSurModeleAvecCoordonneesEtAuthentifiant", "AffecterAuthentifiantInitialDeGenre", "ModifierLogin",
                        "ModifierLoginSelonModeTableau", "ModifierLoginCAS", "ModifierLoginENT",
                        "ModifierMotDePasseAleatoireTableau", "ModifierLoginENTTableau"})
    L.push_back({E, IServiceMaitreDeStage::IID, O, {P, P, D, D, D, D}, {}});
  // A tutor's password: the administrators' change done, the others' refused.
  L.push_back({E, IServiceMaitreDeStage::IID, "ModifierMotDePasse", {F, F, D, D, D, D},
               [this](TypeIdentiteEssai) {
                 const Cardinal Tuteur = Preparer([&] {
                   TListeProxiesServicesInvocables* Services = FEnv->FBase->GetListeProxies();
                   Cardinal Entreprise = 0, N = 0;
                   GetServiceEntreprise(Services)->Creer(Unique(u"Entreprise "), Entreprise);
                   GetServiceMaitreDeStage(Services)->Creer(Entreprise, Unique(u"Tuteur"), u"Anne", N);
                   return N;
                 });
                 return std::vector<TValeur>{V("ANumeroMaitreDeStage", Tuteur),
                                             V("AMotDePasse", Crypte<TypeMotDePasseCrypte>(u"NOUVEAU").EnHexa()),
                                             V("AMasquerMotDePasse", Boolean(false))};
               }});
  PassentSelon(IServiceSecteurDActivite::IID, Aucun, {"Modifier", "Supprimer"});
  // The internship sessions, their resources, kinds, offers and subjects: article 0 changed or
  // deleted, refused by their own rules (a missing link's deletion impossible); an offer of company
  // 0, refused; links made over an empty array, done.
  PassentSelon(IServiceSessionDeStage::IID, GroupeProf, {"ModifierDates", "Supprimer"});
  PassentSelon(IServiceRelationSessionDeStageRessource::IID, GroupeProf, {"CreerTableau", "Supprimer"});
  PassentSelon(IServiceTypeDeStage::IID, GroupeProf, {"Supprimer"});
  PassentSelon(IServiceOffreDeStage::IID, GroupeProf, {"Creer", "ModifierSujetDeStage", "Supprimer"});
  PassentSelon(IServiceSujetDeStage::IID, GroupeProf, {"Supprimer"});
  // The web content's, the publication's and the settings tree's operations written by hand: the
  // empty inputs name no record.
  PassentVieScolaire(IServiceInternetAliment::IID, VsGroupe, {"Supprimer"});
  Selon(AvecProfesseur, IServiceInternetEnumere::IID, {"Supprimer"});
  Selon(AvecProfesseur, IServiceInternetEvenement::IID, {"ModifierIndividu", "Supprimer"});
  Selon(AvecProfesseur, IServiceInternetInfosDiverses::IID, {"ModifierNumeroIndividu", "Supprimer"});
  Selon(AvecProfesseur, IServiceInternetRelationActualiteDocJointEtablissement::IID, {"Modifier"});
  Selon(AvecProfesseur, IServiceInternetRelationEvenementDocJointEtablissement::IID, {"Modifier"});
  PassentVieScolaire(IServiceInternetRelationRepasAliment::IID, VsGroupe, {"AjouterTableauRelationAlimentAuRepas"});
  PassentVieScolaire(IServiceInternetRepas::IID, VsGroupe, {"Supprimer"});
  PassentVieScolaire(IServicePublication::IID, VsGroupe, {"CreerSurModele", "Creer", "ModifierDates", "SupprimerTableau"});
  PassentVieScolaire(IServicePublicationSurInternet::IID, VsGroupe,
          {"Creer", "Modifier", "ModifierValeur", "ModifierRang", "ModifierIndice", "ModifierPublie"});
  // The students' absences: a creation for student 0, changes and deletions of article 0 refused by
  // their own rules, empty arrays, the merging of student 0's absences (none) and the re-alignment
  // of an empty table.
  PassentVieScolaire(IServiceAbsenceEleve::IID, VsGroupeProf,
          {"Creer", "Modifier", "ModifierPlaceFin", "ModifierMotifAbsence", "ModifierMotifTableau",
           "ModifierPourPublipostage", "Fermer", "AffecterDJBulletinAbsenceTableau",
           "ConvertirSuivantJoursOuvresEtFeries", "RegrouperContinues", "DupliquerSuivisAbsenceRetardFils",
           "FermerOuvertesDeEleveNumeroALaDate", "Supprimer"});
  // The lateness: creations for student 0, changes and a deletion of article 0, the re-alignment
  // of an empty table.
  PassentVieScolaire(IServiceRetard::IID, VsGroupeProf, {"CreerSurModele", "Creer", "Modifier", "ModifierMotifRetard", "ModifierPourPublipostage",
                                "ConvertirSuivantJoursOuvresEtFeries", "Supprimer"});
  // The reasons: article 0 rewritten, given a dispensation or a status, or deleted, refused by
  // their own rules.
  PassentVieScolaire(IServiceMotifAbsenceEleve::IID, VsGroupe, {"Modifier", "ModifierDispense", "Supprimer"});
  PassentVieScolaire(IServiceMotifAbsenceRessource::IID, VsGroupe, {"ModifierStatutMotifDeGenre", "Supprimer"});
  PassentVieScolaire(IServiceMotifRetard::IID, VsGroupe, {"Modifier", "Supprimer"});
  // The follow-ups: a whole change of article 0.
  PassentVieScolaire(IServiceSuiviAbsenceRetard::IID, VsGroupe, {"Modifier"});
  // The meal absences: creations and changes for student 0 or of article 0, refused by their own
  // rules (the table's required student), an empty array, a student's places planning nothing.
  PassentVieScolaire(IServiceAbsenceRepas::IID, VsGroupe,
          {"Creer", "CreerPourTableauEleves", "Modifier", "ModifierGenreRepas", "ModifierGenresRepas",
           "ModifierPourPublipostage", "CreerSupprimerOuModifierPourTableauElevesALaDate",
           "CreerSupprimerOuModifierPourEleveNumeroALaDate",
           "CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision", "Supprimer"});
  // The half-board control: a control created for date 0, the changes of control 0 refused, the
  // counts of a date without control left alone; the teacher's half-board roll call makes the
  // control, not the counts of meals to prepare.
  PassentVieScolaire(IServiceControleDemiPension::IID, VsGroupeProf,
          {"Creer", "Modifier", "ModifierNombreRepasServisDemiPension", "ModifierNombreRepasServisSupDemiPension",
           "ModifierVerrouillageDemiPension"});
  PassentVieScolaire(IServiceControleDemiPension::IID, VsGroupe,
          {"ModifierNombreRepasAPreparerDemiPension", "ModifierNombreRepasAPreparerSupDemiPension"});
  // The control's follow of a meal absence's change: the meal absences' rights.
  PassentVieScolaire(IServiceControleDemiPension::IID, VsGroupe, {"GererSurModificationGenreAbsenceRepasALaDate"});
  // The web users' statistics: a creation for a space without a table, refused by its own rules.
  PassentVieScolaire(IServiceStatsUtilisateurInternet::IID, VsAucun, {"Creer"});
  // The web pages' statistics: a statistic created for the first tab and space, on its fields or
  // on a model.
  PassentVieScolaire(IServiceStatsPageInternet::IID, VsAucun, {"CreerSurModele", "Creer"});
  // The internships, their links and follow-up: the changes and deletions of internship 0, the
  // links made for internship 0, refused by their own rules; an empty array of follow-ups, done.
  PassentSelon(IServiceStage::IID, GroupeProf, {"ModifierDates", "ModifierEtat", "Supprimer"});
  PassentSelon(IServiceRelationStageMaitreDeStage::IID, GroupeProf, {"Creer"});
  PassentSelon(IServiceSuiviStage::IID, GroupeProf, {"SupprimerTableau"});
  // The sent text messages and their templates: article 0 changed or deleted and a message
  // without a phone, refused by their own rules; empty arrays, an empty table emptied, person 0
  // cleared and an empty template, done. The standard user holds the rights to send them and to
  // edit the templates; no teacher's right names them.
  L.push_back({E, IServiceSMSEnvoye::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceSMSType::IID, nullptr, VsGroupe, {}});
  // The letter templates and the sent letters: article 0 changed or deleted and a document named
  // by no file or given no stream, refused by their own rules; a change of the deletion mode, the
  // deletions of every article and of those before date 0, done. Recording a letter without its
  // document is the server's own.
  L.push_back({E, IServiceLettreType::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceLettreTypeCP::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceLettreTypeServeur::IID, nullptr, {P, P}, {}});
  L.push_back({E, IServiceLettreEnvoyee::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceLettreEnvoyeeCP::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceLettreEnvoyeeServeur::IID, nullptr, {P, P}, {}});
  L.push_back({E, IServiceLettreEnvoyeeLocal::IID, nullptr, {I, I, I}, {}});
  // The print headers and the e-mail templates: article 0 changed or deleted, refused by their
  // own rules; a header or a template made from the empty inputs, done. The standard user holds
  // the rights to enter the headers and the templates; no teacher's right names them.
  L.push_back({E, IServiceEntete::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceEnteteCP::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceMailType::IID, nullptr, VsGroupe, {}});
  L.push_back({E, IServiceMailTypeCP::IID, nullptr, VsGroupe, {}});
  // The workspace correspondences: an empty login refused by the conversion, article 0 changed or
  // deleted refused by their own rules, an empty array and a record as the table holds one, done.
  L.push_back({E, IServiceCorrespondanceENT::IID, nullptr, VsAucun, {}});
  // The import reports: no label, no stream or report 0, refused by their own rules. The school
  // base's DozeZod accounts: an account made from the empty inputs, done; account 0 refused. A
  // person's account: person 0 refused. The workspace's answer: an empty answer, read and
  // journalled, done.
  L.push_back({E, IServiceRapportDImport::IID, nullptr, VsAucun, {}});
  L.push_back({E, IServiceRapportDImport::IID, "RecupererStreamFichier", {P, P, P, P, P, P}, {}});
  L.push_back({E, IServiceDozeZod::IID, "Creer", {F, F}, {}});
  for (const char* Operation : {"ModifierSurSuccesCreation", "ModifierSurEchecCreation", "ModifierEmail", "ModifierMotDePasse"})
    L.push_back({E, IServiceDozeZod::IID, Operation, {P, P}, {}});
  L.push_back({E, IServiceDozeZodUtilisateur::IID, nullptr, {P, P}, {}});
  L.push_back({E, IServiceGestionExportDonneesVersENT::IID, nullptr, {F, F}, {}});
  // The communications' and the contact media's operations written by hand (the
  // correspondences' are all declared): article 0 changed or deleted, refused by their own rules;
  // every communication deleted, done.
  L.push_back({E, IServiceCommunication::IID, nullptr, VsGroupeProf, {}});
  L.push_back({E, IServiceMedia::IID, nullptr, VsAucun, {}});
  // The timetable-constraint violations: an empty violation (resource 0) and relation refused by
  // the tables' rules, the changes and deletions of article 0 refused by their own.
  PassentVieScolaire(IServiceViolation::IID, VsAucun, {"CreerSurModele", "CreerRelationCoursSurModele", "ModifierSurModele",
                                   "ModifierRelationCoursSurModele", "SupprimerRelationCours", "Supprimer"});
  // The resources' absences: a record naming no reason or resource refused by the table's rules,
  // article 0 and resource 0 refused by their own, the merges and the lookups over an empty
  // table done; the links: teacher 0 and link 0 refused, an empty array done.
  PassentVieScolaire(IServiceAbsenceRessource::IID, VsAucun,
          {"Ajouter", "Trouer", "ModifierLesPlaces", "ModifierPlaceFin", "ModifierMemo", "AffecterAccompagnateursANumero",
           "TrouerTableau", "RegrouperContinues", "CreerLesAnnulationsCoursManquantesDues",
           "CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre", "RegrouperDeTouslesProfesseurs",
           "TraiterSaisieDeRessourceNumeroDuGenre", "Supprimer", "TraiterSuppression", "SupprimerTableau",
           "TraiterSuppressionTableau", "SupprimerToutes", "CreerSurModele"});
  PassentVieScolaire(IServiceRelationAbsenceRessourceProf::IID, VsAucun, {"Creer", "Supprimer", "SupprimerTableau"});
  // The meetings, their sessions, availabilities, subjects and teachers' rooms: articles 0,
  // refused by their own rules (the session's or the table's checks), an availability of no words
  // refused, empty arrays done; the completion of a session answers not built.
  PassentVieScolaire(IServiceRencontre::IID, VsAucun,
          {"Dupliquer", "ModifierMatiere", "ModifierDuree", "ModifierVoeuEleve", "ModifierVoeuProfesseur",
           "ModifierMatiereUtilisateur", "ModifierMatieresUtilisateur", "ModifierMatieresUtilisateurTableau",
           "RemplacerResponsableAVenirDEleve", "DepositionnerHorsSession", "DepositionnerSession",
           "RecalerPlaceApresModifDebutSession", "Supprimer", "SupprimerOuDetacherResponsable",
           "SupprimerOuDetacherResponsableTableau"});
  PassentVieScolaire(IServiceSessionRencontre::IID, VsAucun, {"Supprimer"});
  PassentVieScolaire(IServiceDisponibiliteRencontre::IID, VsAucun, {"Creer", "ModifierIndisponibilite"});
  PassentVieScolaire(IServiceRelationRencontreMatiere::IID, VsAucun,
          {"Dupliquer", "ModifierMatiere", "ModifierMatiereUtilisateur", "NettoyerSurSuppressionMatiere"});
  {
    // A meeting or a teacher's room for teacher 0: a teacher's connection acts only for himself,
    // refused; the others pass the rule and meet the session's or the table's checks.
    constexpr auto D = TypeIssue::Droits;
    constexpr auto X = TypeIssue::Derivee;
    for (const char* O : {"Creer", "AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero"})
      L.push_back({E, IServiceRelationSessionRencontreProfSalle::IID, O, {P, P, X, X, D, D}, {}});
    L.push_back({E, IServiceRencontre::IID, "Creer", {P, P, X, X, D, D}, {}});
    // The completion of a session's meetings and the separation and reunion of a student's
    // guardians name no teacher: what the rights table makes of them for everyone but the two
    // administrators.
    for (const char* O : {"MAJDElevePourSession", "ActualiserDeClassePourSession", "SeparerResponsablesDElevePourSession",
                          "ReunirResponsablesDElevePourSession", "ActualiserDeSession"})
      L.push_back({E, IServiceRencontre::IID, O, {P, P, X, X, X, X}, {}});
  }
  // The calendar services' operations written by hand.
  Passent(IServiceAlternance::IID, {"SupprimerpourCalendrierhebdoInutilisees", "Supprimer"});
  Passent(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
          {"ModifierPeriodeCalendrier", "CreerAnnuellesCalendrier", "DetacherPeriodeCalendrierDuCalendrier",
           "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "Supprimer"});
  Passent(IServiceCalendrier::IID, {"ReinitialiserDeModele", "MettreAJourHebdomadaireSurChangementFrequences", "Supprimer"});
  Passent(IServiceJourFerie::IID, {"CreerSurModele", "Creer", "Modifier", "ModifierDates", "VerifierPourAnnee", "Regrouper",
                                   "MettreAJourSurModificationAnneeScolaireEnCours", "Supprimer", "SupprimerTableau",
                                   "SupprimerTous"});
  Passent(IServicePeriodeCalendrier::IID,
          {"CreerSurModele", "Creer", "ModifierAlternance", "DetacherDesAutresCalendriers", "MettreAJourHebdoSelonFrequence",
           "ActualiserCouleurSurModificationCouleurFrequence", "ModifierDomaineAvecModificationAlternances",
           "CreerPourCalendrier", "MettreAJourSurModificationAnneeScolaireEnCours", "MettreAJourSurChangementAnneeScolaire",
           "Supprimer"});
  Selon(FicheEleve, IServiceRelationEleveResponsable::IID,
          {"Creer", "ModifierSurModele", "ReinitialiserDestinatairesBulletinRencontresEtInfosEleve",
           "ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
           "ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables", "ReinitialiserAccesEspaceParents",
           "PermuterResponsablesLegaux", "PermuterResponsablesLegauxDesEleves"});
  // The courses' tags, tag links, titles and substitutions and the resources' timetable changes:
  // the empty inputs name no record (an empty week set, refused, or nothing to do).
  Passent(IServiceEtiquetteCours::IID, {"CreerSurModele", "ModifierSurModele", "ModifierRaison", "ModifierLibelle",
                                        "ModifierCode", "Supprimer"});
  Passent(IServiceRelationCoursEtiquette::IID,
          {"Creer", "AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", "ChangerEtiquetteDuCours",
           "ChangerEtiquetteDesCours", "AffecterEtiquettesSemainesSurCours", "SupprimerSiCoursNonAnnule", "Supprimer",
           "SupprimerTableau", "EtiqueterCoursPourConseilSiPasDeja"});
  Passent(IServiceLibelleCours::IID, {"CreerSurModele", "Supprimer"});
  Passent(IServiceRelationCoursSubstitut::IID, {"Creer", "ModifierDomaine", "Supprimer"});
  Passent(IServiceModificationRessource::IID,
          {"CreerSurModele", "Creer", "ModifierDatesModification", "MarquerModifieeALaDateRessourceDuGenre",
           "MarquerModifieeALaDateRessourcesDeCours", "SupprimerTableau"});
  // The homework templates and the progressions with their folders, links and elements: the
  // empty inputs name no record (a programme of no level adds nothing, its lists are empty).
  // They are the homework book's: the standard user and the teacher who holds it pass, the
  // consultation and the teacher without rights are refused; the programmes' lists are read by
  // everyone.
  const auto PassentAvecLeCahier = [&](const TGUID& AService, std::initializer_list<const char*> AOperations) {
    Selon(AvecProfesseur, AService, AOperations);
  };
  PassentAvecLeCahier(IServiceModeleTravailAFaire::IID, {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer"});
  // The availabilities, subject constraints, optimisation preferences, room-group priorities and
  // relaxations: the empty inputs name no record (or article 0, which the tables refuse); the
  // calendar adjustments and the resets run over the base as it stands.
  Passent(IServiceDisponibilite::IID,
          {"Creer", "ModifierPlaces", "ModifierPlacesTableau", "ModifierDomaine", "CopierArticle",
           "AffecterStandardsATousLesArticles", "AffecterValeursStandards", "EnleverArticleNumero",
           "AjouterArticleNumero", "MAJDisposRessourcesSurChangementAnneeScolaire",
           "MAJDisposRessourcesSurModifAnneeScolaireEnCours", "MAJDomainesDisposRessourcesSurModificationPeriode",
           "MettreAJourIndisponibilitesSurChangementDomainesFrequences", "SupprimerTableau"});
  Passent(IServiceContrainteMatiereClasse::IID,
          {"CreerSurModele", "Creer", "ModifierMaxHeures", "ModifierGenreSuccessionImposee", "Initialiser",
           "Reinitialiser", "InitialiserDeLaClasse", "Supprimer", "SupprimerTableau", "SupprimerToutes"});
  Passent(IServicePrefsOptim::IID, {"Modifier", "CreerOuModifier", "SupprimerTableau"});
  Passent(IServicePrioriteRessourceGroupeDeSalles::IID, {"SupprimerTableau", "MiseAJourDeGroupeDeSalles"});
  Passent(IServiceRelationAssouplissementMatiereRessource::IID, {"SupprimerTableau"});
  PassentAvecLeCahier(IServiceProgression::IID, {"CreerSurModele", "Creer", "CreerDeProfesseur",
                                                 "CreerParDefautDeService", "CreerParDefaut",
                                                 "CopierProgressionSrceSurDest", "ModifierTitre", "Supprimer"});
  PassentAvecLeCahier(IServiceDossierProgression::IID,
                      {"CreerSurModele", "Creer", "CreerDePere", "CreerParDefaut", "CopierSurProgression",
                       "ModifierOrdre", "ConvertirDeSousDossierEnDossier", "ConvertirDeDossierEnSousDossier",
                       "Supprimer", "AjouterProgramme"});
  for (const char* O : {"ListeMatieres", "ListeNiveaux"})
    L.push_back({E, IServiceDossierProgression::IID, O, {P, P, P, P, P, P}, {}});
  PassentAvecLeCahier(IServiceRelationDossierProgression::IID,
                      {"Creer", "ModifierOrdre", "ChangerNumeroPere", "EchangerOrdre", "Supprimer"});
  PassentAvecLeCahier(IServiceRelationDossierProgressionElement::IID,
                      {"CreerSurModele", "Creer", "ModifierOrdre", "ChangerNumeroDossierProgression", "EchangerOrdre",
                       "AffecterAuCoursEtDomaine", "Supprimer"});
  // The classes and the classes of past years (the empty inputs name no
  // class, so a deletion or a change of level or notation kind touches nothing).
#define QV_NOM_OPERATION_CLASSE_(TypeResultat, Nom, ...) #Nom,
  Passent(IServiceClasse::IID, {QV_METHODES_IServiceClasse(QV_NOM_OPERATION_CLASSE_)});
  Passent(IServiceClasseHistorique::IID, {QV_METHODES_IServiceClasseHistorique(QV_NOM_OPERATION_CLASSE_)});
#undef QV_NOM_OPERATION_CLASSE_
  return L;
}

std::vector<TypeAppel> DroitsServicesReseau::Appels(const std::vector<TypeLigne>& ALignes,
                                                    std::vector<std::string>& ASansLigne) {
  std::vector<TypeAppel> Resultat;
  std::vector<bool> Servie(ALignes.size(), false);
  // The rows of each service of each list, in order.
  std::map<std::pair<TypeListe, TGUID>, std::vector<size_t>> LignesDuService;
  for (size_t I = 0; I < ALignes.size(); ++I) LignesDuService[{ALignes[I].Liste, ALignes[I].Service}].push_back(I);
  const std::vector<size_t> Aucune;
  for (const TypeListe L : {TypeListe::Utilisateurs, TypeListe::Ecole}) {
    for (const TRef<IProxyServiceInvocable>& P : Liste(L).TableauProxies(-1)) {
      // A local proxy describes no operation: a client cannot build a call of it.
      auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(P.get());
      if (!Proxy) continue;
      for (Integer N = cPremiereMethodeService; N < Proxy->NombreMethodes(); ++N) {
        const std::string Operation = StringVersUtf8(Proxy->Methode(N)->FNom);
        const std::string Nom = StringVersUtf8(Proxy->NomService()) + "." + Operation;
        const essai::TypeDroitAttendu* Attendu = DroitAttendu(StringVersUtf8(Proxy->NomService()), Operation);
        const auto Rangees = LignesDuService.find({L, P->GetGuidService()});
        const std::vector<size_t>& Du = Rangees == LignesDuService.end() ? Aucune : Rangees->second;
        bool Trouve = false;
        for (const size_t I : Du)
          if (ALignes[I].Operation && ALignes[I].Operation == Operation) {
            Resultat.push_back({&ALignes[I], Proxy, N, Nom, Attendu});
            Servie[I] = Trouve = true;
          }
        for (auto I = Du.begin(); I != Du.end() && !Trouve; ++I)
          if (!ALignes[*I].Operation) {
            Resultat.push_back({&ALignes[*I], Proxy, N, Nom, Attendu});
            Servie[*I] = Trouve = true;
          }
        if (!Trouve) ASansLigne.push_back(Nom + " has no row in the rights table");
        // An operation a client may reach has its expected right.
        if (Proxy->GetMasqueTypeClient() != cMasqueServiceServeurSeul && !Attendu)
          ASansLigne.push_back(Nom + " has no expected right");
      }
    }
  }
  // A row that names no offered operation (renamed, or its service left the list).
  for (size_t I = 0; I < ALignes.size(); ++I)
    if (!Servie[I])
      ASansLigne.push_back(std::string("the row of ") + (ALignes[I].Operation ? ALignes[I].Operation : "every operation") +
                           " names nothing the lists offer");
  return Resultat;
}

TypeIssue DroitsServicesReseau::Deriver(const TypeAppel& AAppel, TypeIdentiteEssai AIdentite) const {
  const TypeIssue Base = AAppel.Ligne->Issues[ieAdministrateur];
  const essai::TypeDroitAttendu* Droits = AAppel.Attendu;
  // Refused to everyone before the rights, or without a row (the completeness check says so).
  if (Base == TypeIssue::Interdit || Base == TypeIssue::NonConstruite || !Droits) return Base;
  const bool Professeur = AIdentite == ieProfesseurAvecDroits || AIdentite == ieProfesseurSansDroits;
  switch (Droits->Garde) {
    case TypeGardeOperation::Lecture:
      return Base;
    case TypeGardeOperation::Modification:
      return AIdentite == ieConsultation ? TypeIssue::Droits : Base;
    case TypeGardeOperation::Administration:
      return AIdentite == ieConsultation || AIdentite == ieStandard || Professeur ? TypeIssue::Droits : Base;
    case TypeGardeOperation::Droits:
      if (AIdentite == ieConsultation) return TypeIssue::Droits;
      if (AIdentite == ieStandard)
        return Droits->Groupe && FDroitsDupont.*Droits->Groupe && (!Droits->Parent || FDroitsDupont.*Droits->Parent)
                   ? Base
                   : TypeIssue::Droits;
      if (Professeur)
        return Droits->Professeur && Droits->Professeur(AIdentite == ieProfesseurAvecDroits ? FModeDurand : FModeMoreau)
                   ? Base
                   : TypeIssue::Droits;
      return Base;
  }
  return Base;
}

// Every operation of every service the two lists hold has its row, and every row an operation.
TEST_F(DroitsServicesReseau, ChaqueOperationOfferteASaLigne) {
  std::vector<std::string> SansLigne;
  const std::vector<TypeLigne> L = Lignes();
  const std::vector<TypeAppel> A = Appels(L, SansLigne);
  for (const std::string& Defaut : SansLigne) ADD_FAILURE() << Defaut;
  EXPECT_FALSE(A.empty());
}

// The offsets of the Boolean fields of the record T, its sub-records' included.
template <class T>
std::vector<size_t> ChampsBooleens() {
  std::vector<size_t> Decalages;
  const std::function<void(const TInfoType*, size_t)> Parcourir = [&](const TInfoType* AType, size_t ADecalage) {
    if (AType == InfoType<Boolean>()) Decalages.push_back(ADecalage);
    else if (AType && AType->FGenre == TGenreType::tkRecord && AType->FChamps)
      for (const TChampEnregistrement& C : *AType->FChamps) Parcourir(C.FType, ADecalage + C.FDecalage);
  };
  Parcourir(InfoType<T>(), 0);
  return Decalages;
}

// Which field a right of a profile reads: its answers for the record holding each Boolean field
// alone, in order (empty: none read).
template <class T>
std::vector<bool> ChampLu(bool (*ALire)(const T&)) {
  std::vector<bool> Reponses;
  if (!ALire) return Reponses;
  for (const size_t D : ChampsBooleens<T>()) {
    T Profil{};
    *reinterpret_cast<Boolean*>(reinterpret_cast<char*>(&Profil) + D) = true;
    Reponses.push_back(ALire(Profil));
  }
  return Reponses;
}

// Every operation the lists offer is guarded by the check as its expected right says (the same
// guard, group right, right it sits under, teacher's field and staff member's field), and every
// expected right names an offered operation or service.
TEST_F(DroitsServicesReseau, ChaqueOperationGardeeSelonSonDroitAttendu) {
  // The row the table gives against the expected one.
  const auto Comparer = [](const TypeDroitsOperation* Ligne, const essai::TypeDroitAttendu* Attendu) {
    ASSERT_EQ(Ligne != nullptr, Attendu != nullptr);
    if (!Ligne) return;
    EXPECT_EQ(Ligne->Garde, Attendu->Garde);
    EXPECT_TRUE(Ligne->DroitGroupe == Attendu->Groupe) << "group right";
    EXPECT_TRUE(Ligne->DroitGroupeParent == Attendu->Parent) << "the group right it sits under";
    EXPECT_EQ(ChampLu(Ligne->DroitProfesseur), ChampLu(Attendu->Professeur)) << "teacher's field";
    EXPECT_EQ(ChampLu(Ligne->DroitPersonnel), ChampLu(Attendu->Personnel)) << "staff member's field";
  };
  std::set<const essai::TypeDroitAttendu*> Servis;
  std::set<std::string> Services;
  for (const TypeListe L : {TypeListe::Utilisateurs, TypeListe::Ecole}) {
    for (const TRef<IProxyServiceInvocable>& P : Liste(L).TableauProxies(-1)) {
      auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(P.get());
      if (!Proxy) continue;
      const std::string Service = StringVersUtf8(Proxy->NomService());
      Services.insert(Service);
      for (Integer N = cPremiereMethodeService; N < Proxy->NombreMethodes(); ++N) {
        const std::string Operation = StringVersUtf8(Proxy->Methode(N)->FNom);
        SCOPED_TRACE(Service + "." + Operation);
        const essai::TypeDroitAttendu* Attendu = DroitAttendu(Service, Operation);
        Servis.insert(Attendu);
        Comparer(LigneDroitsAppel(P->GetGuidService(), N), Attendu);
      }
    }
  }
  // Served elsewhere, by their interfaces' descriptions: the messaging profiles by the messaging
  // server's list (ProfilsMessagerieAuxSeulsAdministrateursDuGenreHuit), the application's services
  // by the client programs' lists.
  for (const TInfosInterfaceService* I :
       {&IServiceProfilsMessagerie::InfosService(), &IServiceBasePubliee::InfosService(),
        &IServiceBasesAnneesPrecedentes::InfosService(), &IServiceInfosServeur::InfosService(),
        &IServiceGestionDozeZod::InfosService(), &IServiceMessagesALire::InfosService()}) {
    const std::string Service = StringVersUtf8(I->Nom());
    Services.insert(Service);
    for (Integer N = 0; N < I->NombreMethodes(); ++N) {
      const std::string Operation = StringVersUtf8(I->Methode(N)->FNom);
      SCOPED_TRACE(Service + "." + Operation);
      const essai::TypeDroitAttendu* Attendu = DroitAttendu(Service, Operation);
      Servis.insert(Attendu);
      Comparer(LigneDroitsAppel(I->Guid(), cPremiereMethodeService + N), Attendu);
    }
  }
  // The staged guardians, students and their guardian links behind local proxies, which describe
  // no operation.
  Services.insert("IServiceResponsableGEP");
  Services.insert("IServiceEleveGEP");
  Services.insert("IServiceRelationEleveGEPResponsableGEP");
  // The "*" rows are a rule of every service, stated whether or not an offered operation has
  // their names.
  for (const essai::TypeDroitAttendu& D : essai::DroitsAttendus())
    if (std::string_view(D.Service) != "*" && (D.Operation ? !Servis.count(&D) : !Services.count(D.Service)))
      ADD_FAILURE() << "the expected right of " << D.Service << "." << (D.Operation ? D.Operation : "*")
                    << " guards nothing the lists offer";
  // A field read is found among the profiles' fields.
  EXPECT_TRUE(std::ranges::count(ChampLu<TypeAutorisationModeEnseignant>(
                  [](const TypeAutorisationModeEnseignant& A) -> bool { return A.AutCahierDeTexte.JoindreDocument; }),
                                 true) == 1);
  EXPECT_TRUE(std::ranges::count(ChampLu<TypeRubriqueAutorisation>(
                  [](const TypeRubriqueAutorisation& A) -> bool { return A.AutAbsence.AutoriserEnvoi_Courrier; }),
                                 true) == 1);
}

// Logs the client in as that identity (the consultation on the server profile AIdentProfil).
void LoguerIdentite(TClientEssaiServeur& AClient, TypeIdentiteEssai AIdentite, Cardinal AIdentProfil) {
  static const std::array<std::pair<StringView, StringView>, ieNombre> Comptes = {
      std::pair<StringView, StringView>{u"SPR", u"Spr!"}, {u"MARTIN", u"Secret1"}, {u"DUPONT", u"Secret2"},
      {u"MARTIN", u"Secret1"}, {u"DURAND", u"Secret7"}, {u"MOREAU", u"Secret8"}};
  const auto& [Login, MotDePasse] = Comptes[static_cast<size_t>(AIdentite)];
  if (AIdentite == ieConsultation) {
    // The administrator's group in the current profile grants the consultation asked.
    if (AClient.Identifier(Login, MotDePasse) != 0 || AClient.Authentifier() != 0 ||
        AClient.Login(AIdentProfil, DemandeConsult) != std::make_pair(Byte(AutoriseConsult), Byte(LoginOk)))
      throw std::runtime_error("consultation");
  } else if (AIdentite == ieProfesseurAvecDroits || AIdentite == ieProfesseurSansDroits) {
    essai::LoguerProfesseur(AClient, Login, MotDePasse);
  } else {
    TEnvironnementServeurEssai::Loguer(AClient, Login, MotDePasse);
  }
}

TEST_F(DroitsServicesReseau, ChaqueOperationSelonLIdentiteConnectee) {
  std::vector<std::string> SansLigne;
  const std::vector<TypeLigne> Table = Lignes();
  const std::vector<TypeAppel> Appels = this->Appels(Table, SansLigne);
  const std::array<const char*, ieNombre> Suffixes = {"SPR", "administrateur", "standard", "consultation",
                                                     "professeur avec les droits", "professeur sans droits"};
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  // The teachers first: the administrator's calls delete records they rely on.
  for (const TypeIdentiteEssai Identite : {ieProfesseurSansDroits, ieProfesseurAvecDroits, ieConsultation, ieSuperviseur,
                                           ieAdministrateur, ieStandard}) {
    const int E = Identite;
    std::vector<TBytes> Requetes;
    for (const TypeAppel& A : Appels) {
      const TypeLigne& L = *A.Ligne;
      const std::vector<TValeur> Valeurs = L.Valeurs ? L.Valeurs(Identite) : std::vector<TValeur>{};
      Requetes.push_back(TEnvironnementServeurEssai::RequeteAppel(
          Liste(L.Liste).IdentifiantReseau(), L.Service, A.Numero, EntreeAppel(*A.Proxy->Methode(A.Numero), Valeurs)));
    }
    // The client declares its types first, as a client program of the school (2) that also
    // manages the users base (16).
    const std::vector<std::pair<TBytes, Integer>> Declarations = {
        {TEnvironnementServeurEssai::RequeteProxies(Liste(TypeListe::Ecole).IdentifiantReseau(), 2),
         CGenreInterlocuteurProgrammes},
        {TEnvironnementServeurEssai::RequeteProxies(Liste(TypeListe::Utilisateurs).IdentifiantReseau(), 16),
         CGenreInterlocuteurBaseUtilisateurs}};
    std::vector<TBytes> Declarees;
    std::vector<TBytes> Reponses;
    FEnv->AvecClient([&] {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      LoguerIdentite(Client, Identite, IdentProfil);
      for (const auto& [Requete, Genre] : Declarations)
        Declarees.push_back(Client.Requete(u"TOrdreInvocationService", Requete, Genre));
      for (size_t N = 0; N < Appels.size(); ++N)
        Reponses.push_back(Client.Requete(u"TOrdreInvocationService", Requetes[N],
                                          Appels[N].Ligne->Liste == TypeListe::Utilisateurs
                                              ? CGenreInterlocuteurBaseUtilisateurs
                                              : CGenreInterlocuteurProgrammes));
    });
    for (const TBytes& D : Declarees) EXPECT_FALSE(essai::ReponseException(D));
    ASSERT_EQ(Reponses.size(), Appels.size());
    for (size_t N = 0; N < Appels.size(); ++N) {
      SCOPED_TRACE(Appels[N].Nom + " par " + Suffixes[static_cast<size_t>(E)]);
      const TBytes& Reponse = Reponses[N];
      const bool Refus = essai::ReponseException(Reponse);
      // Looked for in the answer's bytes only where the row's outcome needs it.
      const auto RefusDeDroits = [&] {
        return ReponseContient(Reponse, CRefusReserve) || ReponseContient(Reponse, CRefusMotDePasse) ||
               ReponseContient(Reponse, CRefusInterdit) || ReponseContient(Reponse, CRefusDroits);
      };
      TypeIssue Issue = Appels[N].Ligne->Issues[static_cast<size_t>(E)];
      if (Issue == TypeIssue::Derivee) Issue = Deriver(Appels[N], Identite);
      switch (Issue) {
        case TypeIssue::Derivee:
          ADD_FAILURE() << "the administrator's answer is not given";
          break;
        case TypeIssue::Droits:
          EXPECT_TRUE(Refus && ReponseContient(Reponse, CRefusDroits));
          break;
        case TypeIssue::Fait:
          EXPECT_FALSE(Refus);
          break;
        case TypeIssue::Passe:
          EXPECT_FALSE(Refus && (RefusDeDroits() || ReponseContient(Reponse, "non construite")));
          break;
        case TypeIssue::Reserve:
          EXPECT_TRUE(Refus && (ReponseContient(Reponse, CRefusReserve) || ReponseContient(Reponse, CRefusDroits)));
          break;
        case TypeIssue::MotDePasse:
          EXPECT_TRUE(Refus && ReponseContient(Reponse, CRefusMotDePasse));
          break;
        case TypeIssue::Interdit:
          EXPECT_TRUE(Refus && ReponseContient(Reponse, CRefusInterdit));
          break;
        case TypeIssue::NonConstruite:
          EXPECT_TRUE(Refus && ReponseContient(Reponse, "non construite : " + Appels[N].Nom));
          break;
      }
    }
  }
}

// A consultation connection reads (its declaration answers) and changes nothing: its creation of
// a class is refused, the base keeps no such class and the other clients hear nothing of it (the
// first change they hear of is the administrator's, made after it).
TEST_F(DroitsServicesReseau, UneConnexionDeConsultationLitSansRienChanger) {
  const TGUID ListeBase = Liste(TypeListe::Ecole).IdentifiantReseau();
  const TBytes Declaration = TEnvironnementServeurEssai::RequeteProxies(ListeBase, 2);
  const auto Creer = [&](const char* ANom) {
    return essai::RequeteOperation(Liste(TypeListe::Ecole), IServiceClasse::IID, "Creer", {V("ANom", Utf8VersString(ANom))});
  };
  const TBytes CreerConsultee = Creer("CONSULTEE"), CreerModifiee = Creer("MODIFIEE");
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  const Cardinal ClassesAvant = Xi().Table<TXiClasse>()->NombreArticles();
  TBytes Declaree, Refus, Faite;
  TypeOrdreDecode Entendue;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Consultation, Administrateur, Temoin;
    for (TClientEssaiServeur* C : {&Administrateur, &Temoin}) {
      C->Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(*C);
    }
    Consultation.Connecter(FEnv->FPort);
    if (Consultation.Identifier(u"MARTIN", u"Secret1") != 0 || Consultation.Authentifier() != 0 ||
        Consultation.Login(IdentProfil, DemandeConsult) != std::make_pair(Byte(AutoriseConsult), Byte(LoginOk)))
      throw std::runtime_error("consultation");
    Declaree = Consultation.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
    Administrateur.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
    Refus = Consultation.Requete(u"TOrdreInvocationService", CreerConsultee, CGenreInterlocuteurProgrammes);
    Faite = Administrateur.Requete(u"TOrdreInvocationService", CreerModifiee, CGenreInterlocuteurProgrammes);
    Entendue = Temoin.Attendre(CM_ENVOYER_OrdreReseau);
  });
  EXPECT_FALSE(essai::ReponseException(Declaree));
  EXPECT_TRUE(essai::ReponseException(Refus) && ReponseContient(Refus, CRefusDroits));
  EXPECT_FALSE(essai::ReponseException(Faite));
  TXiClasse& Classes = *Xi().Table<TXiClasse>();
  EXPECT_EQ(Classes.ChercherParNomExact(u"CONSULTEE"), 0u);
  EXPECT_NE(Classes.ChercherParNomExact(u"MODIFIEE"), 0u);
  EXPECT_EQ(Classes.NombreArticles(), ClassesAvant + 1);
  EXPECT_TRUE(ReponseContient(Entendue.Donnees, "MODIFIEE"));
  EXPECT_FALSE(ReponseContient(Entendue.Donnees, "CONSULTEE"));
}

// A consultation connection reads a letter template's document without marking the template's
// document present (the mark would change the base and refuse the read); a connection that may
// modify marks it.
TEST_F(DroitsServicesReseau, UneConnexionDeConsultationLitUnModeleSansLeMarquer) {
  Cardinal NModele = 0;
  {
    TRef<ITransactionBase> Preparation = NiveauPreparation();
    TFluxSerialisable Modele;
    Modele.Write("{\\rtf1 modele}", 14);
    GetServiceLettreType(&Liste(TypeListe::Ecole))
        ->Creer(u"convocation.rtf", &Modele, OCLT_Utilisateur, u"Convocation", CM_Divers, 0, 0, 45000, GIM_Responsable,
                GIM_Eleve, false, {}, {}, NModele);
    GetServiceLettreType(&Liste(TypeListe::Ecole))->ModifierFichierPresent(NModele, false);
    Preparation->Valider();
  }
  ASSERT_NE(NModele, 0u);
  const auto Present = [&] { return Xi().Table<TXiLettreType>()->Lire(NModele).FichierPresent; };
  ASSERT_FALSE(Present());
  TFluxSerialisable Vide;
  const TBytes Declaration = TEnvironnementServeurEssai::RequeteProxies(Liste(TypeListe::Ecole).IdentifiantReseau(), 2);
  const TBytes Lecture =
      essai::RequeteOperation(Liste(TypeListe::Ecole), IServiceLettreTypeServeur::IID, "RecupererStreamFichier",
                              {V("ANumeroLettreType", NModele), V("AStreamFichier", &Vide)});
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  TBytes LuConsultation, LuAdministrateur;
  bool PresentApresConsultation = true;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Consultation;
    Consultation.Connecter(FEnv->FPort);
    if (Consultation.Identifier(u"MARTIN", u"Secret1") != 0 || Consultation.Authentifier() != 0 ||
        Consultation.Login(IdentProfil, DemandeConsult) != std::make_pair(Byte(AutoriseConsult), Byte(LoginOk)))
      throw std::runtime_error("consultation");
    Consultation.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
    LuConsultation = Consultation.Requete(u"TOrdreInvocationService", Lecture, CGenreInterlocuteurProgrammes);
  });
  PresentApresConsultation = Present();
  FEnv->AvecClient([&] {
    TClientEssaiServeur Administrateur;
    Administrateur.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(Administrateur);
    Administrateur.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
    LuAdministrateur = Administrateur.Requete(u"TOrdreInvocationService", Lecture, CGenreInterlocuteurProgrammes);
  });
  for (const TBytes* Lu : {&LuConsultation, &LuAdministrateur}) {
    EXPECT_FALSE(essai::ReponseException(*Lu));
    EXPECT_NE(std::string(Lu->begin(), Lu->end()).find("modele"), std::string::npos);
  }
  EXPECT_FALSE(PresentApresConsultation);
  EXPECT_TRUE(Present());
}

// The client types a connection declares through the proxy-management service (the union of its
// declarations, on any list) decide the services it reaches; a refused call runs nothing. Each
// case is its own connection, logged in as the supervisor, the one that declared nothing last.
TEST_F(DroitsServicesReseau, ChaqueConnexionAtteintLesServicesDesTypesDeclares) {
  // The calls, by mask: a school service (10), the web front end's entry (8), a users-base
  // service (16) and the published base's service (every kind), on the programs' own list.
  enum TypeCible { tcEcole, tcSaisieWeb, tcUtilisateurs, tcBasePubliee, tcNombre };
  struct TypeCas {
    const char* Nom;
    std::vector<std::pair<TypeListe, Cardinal>> Declarations;
    std::array<bool, tcNombre> Atteint;
  };
  constexpr auto E = TypeListe::Ecole;
  constexpr auto U = TypeListe::Utilisateurs;
  const std::vector<TypeCas> Cas = {
      {"programme scolaire (2)", {{E, 2}}, {true, false, false, true}},
      {"frontal web (8)", {{E, 8}}, {true, true, false, true}},
      {"base des utilisateurs (16)", {{U, 16}}, {false, false, true, true}},
      {"2 puis 8 sur la même liste", {{E, 2}, {E, 8}}, {true, true, false, true}},
      {"2 puis 16 sur l'autre liste", {{E, 2}, {U, 16}}, {true, false, true, true}},
      {"aucun type déclaré", {}, {false, false, false, true}},
  };
  const auto Requete = [this](TypeListe AListe, const TGUID& AService, const char* AOperation,
                              const std::vector<TValeur>& AValeurs) {
    return essai::RequeteOperation(Liste(AListe), AService, AOperation, AValeurs);
  };
  struct TypeRequetes {
    std::vector<TBytes> Declarations;
    std::array<TBytes, tcNombre> Appels;
  };
  std::vector<TypeRequetes> Requetes;
  for (size_t C = 0; C < Cas.size(); ++C) {
    TypeRequetes R;
    for (const auto& [L, Type] : Cas[C].Declarations)
      R.Declarations.push_back(TEnvironnementServeurEssai::RequeteProxies(Liste(L).IdentifiantReseau(), Type));
    const String Nom = u"TYPE" + Utf8VersString(std::to_string(C));
    R.Appels[tcEcole] = Requete(E, IServiceFonctionPersonnel::IID, "Creer", {V("ANom", Nom)});
    R.Appels[tcSaisieWeb] = Requete(E, IServiceBrennix::IID, "TraiterSaisiesNet", {});
    R.Appels[tcUtilisateurs] = Requete(U, IServiceUtilisateur::IID, "Creer",
                                       {V("aNom", Nom), V("aLogin", Crypte<TypeLoginCrypte>(Nom)), V("aGenre", GU_Standard)});
    R.Appels[tcBasePubliee] =
        TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasePubliee::IID, essai::CIndicePremiereMethode);
    Requetes.push_back(std::move(R));
  }
  const auto Genre = [](size_t ACible) {
    return ACible == tcUtilisateurs ? CGenreInterlocuteurBaseUtilisateurs : CGenreInterlocuteurProgrammes;
  };
  std::vector<std::vector<TBytes>> Declarees(Cas.size());
  std::vector<std::array<TBytes, tcNombre>> Reponses(Cas.size());
  FEnv->AvecClient([&] {
    for (size_t C = 0; C < Cas.size(); ++C) {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(Client, u"SPR", u"Spr!");
      for (size_t D = 0; D < Requetes[C].Declarations.size(); ++D)
        Declarees[C].push_back(Client.Requete(u"TOrdreInvocationService", Requetes[C].Declarations[D],
                                              Cas[C].Declarations[D].first == U ? CGenreInterlocuteurBaseUtilisateurs
                                                                                : CGenreInterlocuteurProgrammes));
      for (size_t A = 0; A < tcNombre; ++A)
        Reponses[C][A] = Client.Requete(u"TOrdreInvocationService", Requetes[C].Appels[A], Genre(A));
    }
  });
  const std::array<const char*, tcNombre> Cibles = {"service scolaire", "saisie web", "service des utilisateurs",
                                                    "base publiée"};
  for (size_t C = 0; C < Cas.size(); ++C)
    for (size_t A = 0; A < tcNombre; ++A) {
      SCOPED_TRACE(std::string(Cas[C].Nom) + ", " + Cibles[A]);
      for (const TBytes& D : Declarees[C]) EXPECT_FALSE(essai::ReponseException(D));
      const TBytes& R = Reponses[C][A];
      const bool Refus = essai::ReponseException(R);
      if (!Cas[C].Atteint[A]) {
        EXPECT_TRUE(Refus && ReponseContient(R, CRefusInterdit));
      } else if (A == tcSaisieWeb) {
        // Its empty request is refused by the entry itself.
        EXPECT_FALSE(ReponseContient(R, CRefusInterdit));
      } else {
        EXPECT_FALSE(Refus);
      }
    }
  // A refused creation made nothing.
  for (size_t C = 0; C < Cas.size(); ++C) {
    SCOPED_TRACE(Cas[C].Nom);
    const String Nom = u"TYPE" + Utf8VersString(std::to_string(C));
    EXPECT_EQ(GetTableUtilisateurs()->ChercherParLoginEnClair(Nom) != 0, Cas[C].Atteint[tcUtilisateurs]);
  }
}

// The messaging profiles' service, on the server's own list of client kind 8 (not a base's), as
// the server starts it: its four operations by wire index, one row each, done for the supervisor
// and the administrator, refused by the rights table to the others, refused as kept for another
// client kind to a connection that declared kind 2 only; no answer holds a stored password.
TEST_F(DroitsServicesReseau, ProfilsMessagerieAuxSeulsAdministrateursDuGenreHuit) {
  PublierProfilsMessagerie(nullptr);
  OffrirServiceProfilsMessagerie();
  struct TRetrait {
    ~TRetrait() { RetirerProfilsMessagerie(); }
  } Retrait;
  TListeProxiesServicesInvocables& Serveur = *GetListeProxiesGenreClient(CGenreInterlocuteurBaseUtilisateurs);
  const TRef<IGestionProfilsMessagerie> Gestion = GetGestionProfilsMessagerie();
  ASSERT_TRUE(Gestion);
  TypeProfilMessagerie Stocke;
  Stocke.Nom = u"Rectorat";
  Stocke.Parametres.NomServeur = u"smtp.ac.fr";
  Stocke.Parametres.AvecAuthentification = true;
  Stocke.Parametres.Identifiant = u"vs";
  Stocke.Parametres.MotDePasse = u"MotSecret9";
  Gestion->AjouterProfil(Stocke);
  const String Identifiant = Gestion->RecupererListe().at(0).Identifiant;

  const auto F = TypeIssue::Fait;
  const auto D = TypeIssue::Droits;
  const std::array<const char*, ieNombre> Suffixes = {"SPR", "administrateur", "standard", "consultation",
                                                     "professeur avec les droits", "professeur sans droits"};
  struct TLigneProfils {
    const char* Operation;
    std::function<std::vector<TValeur>(size_t)> Valeurs;
  };
  const std::vector<TLigneProfils> Lignes = {
      {"RecupererListe", [](size_t) { return std::vector<TValeur>{}; }},
      {"AjouterProfil",
       [&](size_t AIdentite) {
         TypeProfilMessagerie P;
         P.Nom = u"Profil " + Utf8VersString(Suffixes[AIdentite]);
         P.Parametres.MotDePasse = u"Autre8";
         return std::vector<TValeur>{V("AProfil", P)};
       }},
      // Without a password: the stored one stays.
      {"ModifierProfil",
       [&](size_t AIdentite) {
         TypeProfilMessagerie P = Stocke;
         P.Parametres.NomServeur = u"smtp." + Utf8VersString(std::to_string(AIdentite)) + u".ac.fr";
         P.Parametres.MotDePasse.clear();
         return std::vector<TValeur>{V("AIdentifiant", Identifiant), V("AProfil", P)};
       }},
      {"SupprimerProfil", [](size_t) { return std::vector<TValeur>{V("AIdentifiant", String(u"{inconnu}"))}; }},
  };
  const std::array<TypeIssue, ieNombre> Issues = {F, F, D, D, D, D};
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  std::array<std::vector<TBytes>, ieNombre + 1> Requetes;
  for (size_t E = 0; E <= ieNombre; ++E)
    for (const TLigneProfils& L : Lignes)
      Requetes[E].push_back(essai::RequeteOperation(Serveur, IServiceProfilsMessagerie::IID, L.Operation,
                                                    L.Valeurs(std::min<size_t>(E, ieNombre - 1))));
  const TBytes Huit = TEnvironnementServeurEssai::RequeteProxies(Serveur.IdentifiantReseau(), 8);
  const TBytes Deux = TEnvironnementServeurEssai::RequeteProxies(Liste(TypeListe::Ecole).IdentifiantReseau(), 2);
  std::array<std::vector<TBytes>, ieNombre + 1> Reponses;
  FEnv->AvecClient([&] {
    // Each identity declares kind 8; the last client, the supervisor again, kind 2 only.
    for (size_t E = 0; E <= ieNombre; ++E) {
      const TypeIdentiteEssai Identite = E == ieNombre ? ieSuperviseur : static_cast<TypeIdentiteEssai>(E);
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      LoguerIdentite(Client, Identite, IdentProfil);
      if (E == ieNombre)
        Client.Requete(u"TOrdreInvocationService", Deux, CGenreInterlocuteurProgrammes);
      else
        Client.Requete(u"TOrdreInvocationService", Huit, CGenreInterlocuteurBaseUtilisateurs);
      for (const TBytes& R : Requetes[E])
        Reponses[E].push_back(Client.Requete(u"TOrdreInvocationService", R, CGenreInterlocuteurBaseUtilisateurs));
    }
  });
  for (size_t E = 0; E <= ieNombre; ++E)
    for (size_t N = 0; N < Lignes.size(); ++N) {
      SCOPED_TRACE(std::string(Lignes[N].Operation) + " par " + (E == ieNombre ? "un client de genre 2" : Suffixes[E]));
      const TBytes& R = Reponses[E].at(N);
      EXPECT_FALSE(ReponseContient(R, "MotSecret9"));
      EXPECT_FALSE(ReponseContient(R, "Autre8"));
      if (E == ieNombre)
        EXPECT_TRUE(essai::ReponseException(R) && ReponseContient(R, CRefusInterdit));
      else if (Issues[E] == F)
        EXPECT_FALSE(essai::ReponseException(R));
      else
        EXPECT_TRUE(essai::ReponseException(R) && ReponseContient(R, CRefusDroits));
    }
  // The list reached the administrators; only their profiles were added, the stored password
  // kept through their changes.
  EXPECT_TRUE(ReponseContient(Reponses[ieAdministrateur][0], "Rectorat"));
  const TArrayProfilMessagerie Apres = Gestion->RecupererListe();
  ASSERT_EQ(Apres.size(), 3u);
  for (const TypeProfilMessagerie& P : Apres) {
    if (P.Identifiant != Identifiant) {
      EXPECT_TRUE(P.Nom == u"Profil SPR" || P.Nom == u"Profil administrateur") << StringVersUtf8(P.Nom);
      continue;
    }
    EXPECT_EQ(P.Parametres.NomServeur, u"smtp.1.ac.fr");
    EXPECT_EQ(P.Parametres.MotDePasse, u"MotSecret9");
  }
}


// The services that depend on no base, on the client programs' own list (kind 1), as the server
// starts it: each operation by wire index, one row each, called under each identity. The
// connected clients, their counts, the exclusive mode and the DozeZod settings are read by every
// logged-in identity; only an administrator disconnects a client and reads another user's
// messages (reading them takes them); a consultation queues no message; a sign-on request with
// no manager published says so to everyone.
TEST_F(DroitsServicesReseau, ServicesSansBaseSelonLIdentiteConnectee) {
  TListeProxiesServicesInvocables& Programmes = *GetListeProxiesGenreClient(CGenreInterlocuteurProgrammes);
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID,
                                                     TRef<IInterface>(static_cast<IServeur*>(FEnv->FModule->Serveur())));
  const auto Controleur = Creer<TControleurEtatApplication>(true, true);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IControleurEtatApplication::IID, TRef<IInterface>(static_cast<IControleurEtatApplication*>(Controleur.get())));
  // A previous-year store holding one base, which the supervisor deletes first.
  DossierTemporaire DossierBap;
  const auto Repertoires = Creer<test::TRepertoiresEssai>();
  Repertoires->FChemins[CCodeRepertoireAnneePrecedente] = DossierBap.Texte();
  const auto Bap = Creer<TGestionBasesAnneesPrecedentes>(GetInformationApplication(), TRef<IInfosAnneeScolaire>(),
                                                         TRef<IGestionBasePreparationAnneeSuivante>(),
                                                         TRef<IInstanciateurBase>(),
                                                         TRef<IGestionnaireRepertoire>(Repertoires.get()));
  {
    const String Zip = DossierBap.Fichier("minimale.zip");
    TEcrivainZip Ecrivain(Zip);
    Ecrivain.AjouterOctets(u"ContenuArchive.xml", "<InfosArchive><Base Emplacement=\"AnneePrecedente.base\"/></InfosArchive>");
    Ecrivain.AjouterOctets(u"AnneePrecedente.base", "base");
    Ecrivain.Terminer();
    Bap->AjouterBase(u"2011/2012", u"Lycee.vlt", test::LireOctetsFichier(Zip), false, 0, 0);
  }
  TArrayInfosBaseAnneePrecedente Bases;
  Bap->RecupererListe(Bases);
  ASSERT_EQ(Bases.size(), 1u);
  const String Identifiant = Bases[0].Identifiant;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBasesAnneesPrecedentes::IID, TRef<IInterface>(static_cast<IGestionBasesAnneesPrecedentes*>(Bap.get())));
  struct TRetrait {
    ~TRetrait() {
      for (const TGUID& G : {IServeur::IID, IControleurEtatApplication::IID, IGestionBasesAnneesPrecedentes::IID})
        TSingletonDictionnaireExtensions::SupprimerExtension(G);
    }
  } Retrait;
  const Cardinal IdentSpr = FEnv->Ident(FEnv->FSpr);
  Controleur->AjouterMessage(u"CTX", 0, IdentSpr, TRef<IResultat>(Creer<TMessageEchecSauvegarde>(true, u"MessagePourSPR").get()));

  const auto F = TypeIssue::Fait;
  const auto D = TypeIssue::Droits;
  const auto P = TypeIssue::Passe;
  struct TLigne {
    TGUID Service;
    const char* Operation;
    std::vector<TValeur> Valeurs;
    std::array<TypeIssue, ieNombre> Issues;
  };
  const std::vector<TLigne> Lignes = {
      {IServiceInfosServeur::IID, "GetInfosClientsConnectes", {}, {F, F, F, F, F, F}},
      {IServiceInfosServeur::IID, "DeconnecterClientConnecte",
       {V("AIdentConnexion", Cardinal(0x7FFFFFF0)), V("AMode", MDA_DeconnexionParAdministrateur)}, {F, F, D, D, D, D}},
      {IServiceInfosServeur::IID, "NombreClientsConnectes", {}, {F, F, F, F, F, F}},
      {IServiceInfosServeur::IID, "GetModeExclusifServeur", {}, {F, F, F, F, F, F}},
      {IServiceGestionDozeZod::IID, "GetInfos", {}, {F, F, F, F, F, F}},
      {IServiceGestionDozeZod::IID, "DemandeUrlConnexionUtilisateurConnecte", {V("ATypeUrlLive", UL_Outlook)},
       {P, P, P, P, P, P}},
      {IServiceMessagesALire::IID, "GetMessages",
       {V("AGenreUtilisateur", Byte(0)), V("AIdentUtilisateur", IdentSpr), V("AContextes", String(u"AUTRE, CTX"))},
       {F, F, D, D, D, D}},
      {IServiceMessagesALire::IID, "AjouterMessage",
       {V("AContexte", String(u"CTX")), V("AGenreUtilisateur", Byte(0)), V("AIdentUtilisateur", Cardinal(1234))},
       {F, F, F, D, F, F}},
      {IServiceBasesAnneesPrecedentes::IID, "RecupererListe", {}, {F, F, F, F, F, F}},
      {IServiceBasesAnneesPrecedentes::IID, "SupprimerBase", {V("AIdentifiant", Bases[0].Identifiant)}, {F, F, D, D, D, D}},
  };
  std::vector<TBytes> Requetes;
  for (const TLigne& L : Lignes) {
    const auto [Indice, Entree] = essai::EntreeOperation(Programmes, L.Service, L.Operation, L.Valeurs);
    Requetes.push_back(TEnvironnementServeurEssai::RequeteAppel(TGUID{}, L.Service, Indice, Entree));
  }
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  std::array<std::vector<TBytes>, ieNombre> Reponses;
  FEnv->AvecClient([&] {
    for (size_t E = 0; E < ieNombre; ++E) {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      LoguerIdentite(Client, static_cast<TypeIdentiteEssai>(E), IdentProfil);
      for (const TBytes& R : Requetes)
        Reponses[E].push_back(Client.Requete(u"TOrdreInvocationService", R, CGenreInterlocuteurProgrammes));
    }
  });
  const std::array<const char*, ieNombre> Noms = {"SPR", "administrateur", "standard", "consultation",
                                                  "professeur avec les droits", "professeur sans droits"};
  for (size_t E = 0; E < ieNombre; ++E)
    for (size_t N = 0; N < Lignes.size(); ++N) {
      SCOPED_TRACE(std::string(Lignes[N].Operation) + " par " + Noms[E]);
      const TBytes& R = Reponses[E].at(N);
      switch (Lignes[N].Issues[E]) {
        case TypeIssue::Fait:
          EXPECT_FALSE(essai::ReponseException(R));
          break;
        case TypeIssue::Droits:
          EXPECT_TRUE(essai::ReponseException(R) && ReponseContient(R, CRefusDroits));
          break;
        default:
          EXPECT_TRUE(essai::ReponseException(R) && ReponseContient(R, "n'est pas disponible"));
          break;
      }
    }
  // The connected clients listed the caller itself; the supervisor, first to ask, took his message.
  EXPECT_TRUE(ReponseContient(Reponses[ieSuperviseur][0], "Superviseur"));
  EXPECT_TRUE(ReponseContient(Reponses[ieSuperviseur][6], "MessagePourSPR"));
  EXPECT_FALSE(ReponseContient(Reponses[ieAdministrateur][6], "MessagePourSPR"));
  // The supervisor listed the previous-year base, then deleted it with its archive.
  EXPECT_TRUE(ReponseContient(Reponses[ieSuperviseur][8], "2011/2012"));
  Bap->RecupererListe(Bases);
  EXPECT_TRUE(Bases.empty());
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(Bap->GetNomFichierBase(Identifiant))));
}

// The users-base clients' own list (kind 8): the network identifier of the users base's list,
// by wire index, for every identity (it reveals no data and changes nothing).
TEST_F(DroitsServicesReseau, BasePublieeDesUtilisateursSelonLIdentiteConnectee) {
  TListeProxiesServicesInvocables& Utilisateurs = *GetListeProxiesGenreClient(CGenreInterlocuteurBaseUtilisateurs);
  const auto [Indice, Entree] = essai::EntreeOperation(Utilisateurs, IServiceBasePubliee::IID, "IdentifiantReseauBasePubliee", {});
  const TBytes Requete = TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasePubliee::IID, Indice, Entree);
  const TGUID Attendu = FEnv->FGestionBase->GetNetBase()->GetListeProxies()->IdentifiantReseau();
  const Cardinal IdentProfil = Profils().IdentDeNumero(Profils().GetNumeroProfilCourant());
  std::array<TBytes, ieNombre> Reponses;
  FEnv->AvecClient([&] {
    for (size_t E = 0; E < ieNombre; ++E) {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      LoguerIdentite(Client, static_cast<TypeIdentiteEssai>(E), IdentProfil);
      Reponses[E] = Client.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurBaseUtilisateurs);
    }
  });
  for (size_t E = 0; E < ieNombre; ++E) {
    SCOPED_TRACE(E);
    ASSERT_FALSE(essai::ReponseException(Reponses[E]));
    const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponses[E]);
    ASSERT_EQ(Sortie.size(), sizeof(TGUID));
    TGUID Recu;
    std::memcpy(&Recu, Sortie.data(), sizeof Recu);
    EXPECT_EQ(Recu, Attendu);
  }
}

// A teacher or a staff member is given each kind of change by the field of his profile that
// names it, not by another: LEROY's profile holds only the homework book's entry and the teaching
// services' entry, BLANC's only the creation of sub-services and the general coefficients, the
// staff member BERTIN's heading only the news' entry. The calls name no record where they pass
// the rights, so that their own rules then refuse them.
TEST_F(DroitsServicesReseau, ChaqueModificationParLeChampDuProfilQuiLaNomme) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const auto Profil = [this](const String& ALibelle, const std::function<void(TypeAutorisationModeEnseignant&)>& ADroits) {
    const Cardinal Numero = ProfilProfesseur(ALibelle, true);
    TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur P = Profils.Lire(Numero);
    P.AutModeEnseignant = TypeAutorisationModeEnseignant{};
    ADroits(P.AutModeEnseignant);
    Profils.Modifier(Numero, P);
    return Numero;
  };
  ProfesseurAvecLogin(u"Leroy", u"LEROY", u"Secret9", Profil(u"Cahier et services", [](TypeAutorisationModeEnseignant& A) {
                        A.AutCahierDeTexte.SaisieCahierDeTexte = true;
                        A.ModifierFicheService = true;
                      }));
  ProfesseurAvecLogin(u"Blanc", u"BLANC", u"Secret6", Profil(u"Sous-services", [](TypeAutorisationModeEnseignant& A) {
                        A.CreationSousService = true;
                        A.ModifCoefGeneral = true;
                      }));
  Preparation->Valider();
  const Cardinal ProfilBertin = ProfilPersonnel(u"Actualités");
  ModifierProfilPersonnel(ProfilBertin, [](TypeAutorisationPersonnel& P) {
    P.Autorisations[MCP_Veltrac] = TypeRubriqueAutorisation{};
    P.Autorisations[MCP_Veltrac].SaisieAutorisee = true;
    P.Autorisations[MCP_Veltrac].AutVieEtablissement.SaisirActualites = true;
  });
  PersonnelAvecLogin(u"Bertin", u"BERTIN", u"Secret4", ProfilBertin);
  TListeProxiesServicesInvocables& Ecole = Liste(TypeListe::Ecole);
  struct TypeCas {
    const char* Libelle;
    TBytes Requete;
    std::array<bool, 3> Permis;  // the rights let LEROY, BLANC, BERTIN make it
  };
  const std::vector<TypeCas> Cas = {
      {"category", essai::RequeteOperation(Ecole, IServiceCategorieCahierDeTexte::IID, "Creer", {V("ALibelle", String(u"Exposé"))}),
       {true, false, false}},
      {"homework template", essai::RequeteOperation(Ecole, IServiceModeleTravailAFaire::IID, "SupprimerTableau"),
       {true, false, false}},
      {"progression", essai::RequeteOperation(Ecole, IServiceProgression::IID, "Supprimer"), {true, false, false}},
      {"service", essai::RequeteOperation(Ecole, IServiceService::IID, "Supprimer"), {true, false, false}},
      {"sub-service", essai::RequeteOperation(Ecole, IServiceService::IID, "CreerSousService"), {false, true, false}},
      {"general coefficient", essai::RequeteOperation(Ecole, IServiceService::IID, "ModifierCoefficientGeneral"),
       {false, true, false}},
      {"report cards' print settings", essai::RequeteOperation(Ecole, IServiceParametresImpression::IID, "ModifierParamImpBulletin"),
       {false, false, false}},
      {"news category", essai::RequeteOperation(Ecole, IServiceInternetCategorie::IID, "Supprimer"), {false, false, true}},
      {"event", essai::RequeteOperation(Ecole, IServiceInternetEvenement::IID, "Supprimer"), {false, false, false}},
      {"staff record", essai::RequeteOperation(Ecole, IServicePersonnel::IID, "Supprimer"), {false, false, false}},
  };
  const TBytes Declaration = TEnvironnementServeurEssai::RequeteProxies(Ecole.IdentifiantReseau(), 2);
  std::vector<std::array<TBytes, 3>> Reponses(Cas.size());
  FEnv->AvecClient([&] {
    const std::array<std::pair<StringView, StringView>, 3> Comptes = {
        std::pair<StringView, StringView>{u"LEROY", u"Secret9"}, {u"BLANC", u"Secret6"}, {u"BERTIN", u"Secret4"}};
    for (size_t Q = 0; Q < Comptes.size(); ++Q) {
      TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      if (Q == 2) {
        essai::LoguerPersonnel(Client, Comptes[Q].first, Comptes[Q].second);
      } else if (Client.IdentifierEtendu(ML_ModeEnseignant, Comptes[Q].first, Comptes[Q].second) != 0 ||
                 Client.Authentifier() != 0 ||
                 Client.Login(0, DemandeInvite) != std::make_pair(Byte(AutoriseModif), Byte(LoginOk))) {
        throw std::runtime_error("teacher");
      }
      Client.Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
      for (size_t C = 0; C < Cas.size(); ++C)
        Reponses[C][Q] = Client.Requete(u"TOrdreInvocationService", Cas[C].Requete, CGenreInterlocuteurProgrammes);
    }
  });
  const std::array<const char*, 3> Noms = {"LEROY", "BLANC", "BERTIN"};
  for (size_t C = 0; C < Cas.size(); ++C) {
    SCOPED_TRACE(Cas[C].Libelle);
    for (size_t Q = 0; Q < Noms.size(); ++Q)
      EXPECT_EQ(ReponseContient(Reponses[C][Q], CRefusDroits), !Cas[C].Permis[Q]) << Noms[Q];
  }
  // LEROY's category is made.
  EXPECT_FALSE(essai::ReponseException(Reponses[0][0]));
}

}  // namespace
}  // namespace qv
