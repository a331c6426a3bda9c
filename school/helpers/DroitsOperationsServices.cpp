#include "school/helpers/DroitsOperationsServices.h"

#include <string>

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

QV_DEFINIR_CLASSE(TControleDroitsAppelsServeur, TObjetInterfacable)

namespace {


// A row of one service or operation, and its guard.
#define QV_LECTURE(Service, Operation) {Service, Operation, TypeGardeOperation::Lecture}
#define QV_MODIFICATION(Service) {Service, nullptr, TypeGardeOperation::Modification}
#define QV_ADMINISTRATION(Service, Operation) {Service, Operation, TypeGardeOperation::Administration}
// Droits: the group's right, the teacher's, the staff member's (nil: none of that kind).
#define QV_DROITS(Service, Operation, Groupe, Professeur, Personnel) {Service, Operation, TypeGardeOperation::Droits, Groupe, Professeur, Personnel}
#define QV_GROUPE(Droit) &TypeDroitsFonctionnels::Droit
#define QV_PROF(Champ) [](const TypeAutorisationModeEnseignant& A) -> bool { return A.Champ; }
#define QV_PERSO(Champ) [](const TypeRubriqueAutorisation& A) -> bool { return A.Champ; }

const std::vector<TypeDroitsOperation> CDroitsOperations = {
    // What only reads: every logged-in connection.
    QV_LECTURE("*", "RecupererProxies"),
    QV_LECTURE("*", "EstSupprimable"),
    QV_LECTURE("*", "EstNonUtilisee"),
    QV_LECTURE("*", "RemplirTableauSansPhoto"),

    // The users base, the server profiles and the import of users: the administrators. A user
    // changes his own password by the service's own rule.
    QV_ADMINISTRATION("IServiceUtilisateur", nullptr),
    {"IServiceUtilisateur", "ModifierMotDePasse", TypeGardeOperation::Modification},
    QV_ADMINISTRATION("IServiceGroupeUtilisateurs", nullptr),
    QV_ADMINISTRATION("IServiceAffectationUtilisateur", nullptr),
    QV_ADMINISTRATION("IServiceProfilServeur", nullptr),
    QV_ADMINISTRATION("IServiceImportBaseUtilisateurs", nullptr),
    QV_ADMINISTRATION("IServiceDozeZod", nullptr),
    // The school base's copies of the users and groups, the login records of every person, the
    // rights precisions and the base journal: the administrators.
    QV_ADMINISTRATION("IServiceCopieGroupeUtilisateur", nullptr),
    QV_ADMINISTRATION("IServiceCopieUtilisateur", nullptr),
    QV_ADMINISTRATION("IServiceAuthentifiant", nullptr),
    QV_ADMINISTRATION("IServicePrecisionDroit", nullptr),
    QV_ADMINISTRATION("IServiceInformationBase", nullptr),
    // The people's DozeZod accounts (with their passwords) and the workspace's CAS identifiers
    // stored from its answer: the administrators.
    QV_ADMINISTRATION("IServiceDozeZodUtilisateur", nullptr),
    QV_ADMINISTRATION("IServiceGestionExportDonneesVersENT", nullptr),
    // The hosting tool's files: the base's archives.
    QV_ADMINISTRATION("IServiceFichiersHebergementServeur", nullptr),
    // The server's messaging profiles, kept for the administrators.
    QV_ADMINISTRATION("IServiceProfilsMessagerie", nullptr),

    // Deleting every student or every teacher of the base is the base's administration.
    QV_ADMINISTRATION("IServiceEleve", "SupprimerTous"),
    QV_ADMINISTRATION("IServiceProfesseur", "SupprimerTous"),

    // The rights profiles of teachers and staff, and the profile a teacher or staff member is given.
    QV_DROITS("IServiceAutorisationProfesseur", nullptr, QV_GROUPE(ModifProfilProfesseur), nullptr, nullptr),
    QV_DROITS("IServiceProfesseur", "ModifierAutorisation", QV_GROUPE(ModifProfilProfesseur), nullptr, nullptr),
    QV_DROITS("IServiceProfesseur", "ModifierAutorisationTableau", QV_GROUPE(ModifProfilProfesseur), nullptr, nullptr),
    QV_DROITS("IServiceAutorisationPersonnel", nullptr, QV_GROUPE(ModifProfilPersonnel), nullptr, nullptr),
    QV_DROITS("IServicePersonnel", "ModifierAutorisation", QV_GROUPE(ModifProfilPersonnel), nullptr, nullptr),
    QV_DROITS("IServicePersonnel", "ModifierAutorisationTableau", QV_GROUPE(ModifProfilPersonnel), nullptr, nullptr),

    // The students' records ("Permettre la création et la modification" of the students' file),
    // their former years, their links to guardians, subjects and groups, their medical files and
    // infirmary visits. No right of a teacher's or a staff member's profile names them.
    QV_DROITS("IServiceEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceEleveHistorique", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationEleveResponsable", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationMatiereEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationMetaMatiereEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationRessourceEleveDor", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationRessourceEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceDossierMedical", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationDossierInfoMedical", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServicePassageInfirmerie", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    // The infirmary's acts and symptoms rewrite the visits that name them: health data, the
    // users' infirmary right.
    QV_DROITS("IServiceActeMedical", nullptr, QV_GROUPE(AccesDossierEleveInfirmerie), nullptr, nullptr),
    QV_DROITS("IServiceSymptomeMedical", nullptr, QV_GROUPE(AccesDossierEleveInfirmerie), nullptr, nullptr),
    // Their logins and passwords.
#define QV_LOGIN_ELEVE_(Operation) QV_DROITS("IServiceEleve", Operation, QV_GROUPE(ModifLoginMDPEleve), nullptr, nullptr)
    QV_LOGIN_ELEVE_("ModifierLogin"), QV_LOGIN_ELEVE_("ModifierLoginENT"), QV_LOGIN_ELEVE_("ModifierLoginCAS"),
    QV_LOGIN_ELEVE_("ModifierMotDePasse"), QV_LOGIN_ELEVE_("AffecterAuthentifiantInitialDeGenre"),
    QV_LOGIN_ELEVE_("ModifierLoginENTTableau"), QV_LOGIN_ELEVE_("SupprimerLoginCASTableau"),
#undef QV_LOGIN_ELEVE_
    // The internship tutors' login records and passwords: the users' right to enter tutors.
#define QV_LOGIN_MAITRE_(Operation) QV_DROITS("IServiceMaitreDeStage", Operation, QV_GROUPE(AccesSaisieMaitreStage), nullptr, nullptr)
    QV_LOGIN_MAITRE_("ModifierSurModeleAvecCoordonneesEtAuthentifiant"), QV_LOGIN_MAITRE_("AffecterAuthentifiantInitialDeGenre"),
    QV_LOGIN_MAITRE_("ModifierLogin"), QV_LOGIN_MAITRE_("ModifierLoginSelonModeTableau"), QV_LOGIN_MAITRE_("ModifierLoginCAS"),
    QV_LOGIN_MAITRE_("ModifierLoginENT"), QV_LOGIN_MAITRE_("ModifierMotDePasse"),
    QV_LOGIN_MAITRE_("ModifierMotDePasseAleatoireTableau"), QV_LOGIN_MAITRE_("ModifierLoginENTTableau"),
#undef QV_LOGIN_MAITRE_

    // The guardians' records, addresses, delegates and deletions belong to the students' file;
    // what sets a guardian's login, password or whole login record (a new guardian's given ones
    // too) needs the login right, which counts only under the students' file's.
    QV_DROITS("IServiceResponsable", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
#define QV_LOGIN_RESPONSABLE_(Operation) \
  {"IServiceResponsable", Operation, TypeGardeOperation::Droits, QV_GROUPE(ModifLoginMDPEleve), nullptr, nullptr, QV_GROUPE(ModifFicheEleve)}
    QV_LOGIN_RESPONSABLE_("CreerAvecInfosComplet"), QV_LOGIN_RESPONSABLE_("ModifierLogin"),
    QV_LOGIN_RESPONSABLE_("ModifierLoginSelonModeTableau"), QV_LOGIN_RESPONSABLE_("ModifierMotDePasse"),
    QV_LOGIN_RESPONSABLE_("ModifierMotDePasseAleatoireTableau"), QV_LOGIN_RESPONSABLE_("ModifierLoginENT"),
    QV_LOGIN_RESPONSABLE_("ModifierLoginCAS"), QV_LOGIN_RESPONSABLE_("AffecterAuthentifiantInitialDeGenre"),
    QV_LOGIN_RESPONSABLE_("AffecterAuthentifiantParDefaut"), QV_LOGIN_RESPONSABLE_("AffecterAuthentifiantENTParDefaut"),
    QV_LOGIN_RESPONSABLE_("AffecterAuthentifiantCASParDefaut"), QV_LOGIN_RESPONSABLE_("ModifierAuthentifiant"),
    QV_LOGIN_RESPONSABLE_("ModifierAuthentifiantENT"), QV_LOGIN_RESPONSABLE_("ModifierAuthentifiantCAS"),
    QV_LOGIN_RESPONSABLE_("ModifierLoginENTTableau"),
#undef QV_LOGIN_RESPONSABLE_

    // The teachers' records, their former years and their links; a teacher by his profile's
    // "ModifierFicheProf".
    QV_DROITS("IServiceProfesseur", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceProfesseurHistorique", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfMatiere", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfMetaMatiere", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfNiveau", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfPoleDisciplinaire", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfAHE", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfsIncompatibles", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProgressionProfesseur", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationRemplacantMatiere", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),

    // The staff list and records; a staff member by his heading's "ModifierFichePersonnel".
    QV_DROITS("IServicePersonnel", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, QV_PERSO(AutInfos.ModifierFichePersonnel)),
    QV_DROITS("IServiceFonctionPersonnel", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, nullptr),
    QV_DROITS("IServiceRelationPersonnelRessource", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, nullptr),

    // The homework book: its entries, their links, the lesson contents and the documents' links
    // by "Saisie du cahier de textes"; the documents themselves by the teacher's right to attach
    // them; the categories, shared by every teacher, by the group's right alone. A teacher loads
    // his documents' files whatever his rights (the service checks they are his).
    QV_DROITS("IServiceCahierDeTexte", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceRelationCahierDeTexteElement", nullptr, QV_GROUPE(SaisieCahierDeTexte),
              QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceContenuDeCours", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceRelationDocumentJointTAF", nullptr, QV_GROUPE(SaisieCahierDeTexte),
              QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceDocumentJoint", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.JoindreDocument), nullptr),
    QV_DROITS("IServiceCategorieCahierDeTexte", nullptr, QV_GROUPE(SaisieCahierDeTexte), nullptr, nullptr),
    // The homework items and their pupils' links as the book's other elements; the visas put on
    // the books: no right names them.
    QV_DROITS("IServiceTravailAFaire", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceRelationTravailAFaireEleve", nullptr, QV_GROUPE(SaisieCahierDeTexte),
              QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_MODIFICATION("IServiceVisaCahierDeTexte"),
    QV_LECTURE("IServiceDocumentJointServeur", "RecupererSurLeClient"),
    // An external file's content, read by whoever is offered the file's record.
    QV_LECTURE("IServiceFichierExterneServeur", "GetStreamFichierServeur"),
    // A news category's picture, an establishment document's file and the photos, read.
    QV_LECTURE("IServiceInternetCategorieServeur", "LireImage"),
    QV_LECTURE("IServiceDocJointEtablissementServeur", "RecupererSurLeClient"),
    QV_LECTURE("IServicePhotosServeur", "LirePhoto"), QV_LECTURE("IServicePhotosServeur", "LireToutesPhotosEleveDeGroupe"),
    QV_LECTURE("IServicePhotosServeur", "LireToutesPhotosEleveDeClasse"),
    QV_LECTURE("IServicePhotosServeur", "FiltrerTableauRessourceAvecPhoto"),

    // The teaching services, the simulations, the web news and events.
    QV_DROITS("IServiceService", nullptr, QV_GROUPE(SaisieService), QV_PROF(ModifierFicheService), nullptr),
    QV_DROITS("IServiceSimulation", nullptr, QV_GROUPE(ModifSimulation), QV_PROF(AccesSimulation), nullptr),
    QV_DROITS("IServiceRelationClasseSimulation", nullptr, QV_GROUPE(ModifSimulation), QV_PROF(AccesSimulation), nullptr),
    QV_DROITS("IServiceInternetRelationActualitePublic", nullptr, QV_GROUPE(SaisieActualites), QV_PROF(AutNet.SaisirActualites),
              QV_PERSO(AutVieEtablissement.SaisirActualites)),
    QV_DROITS("IServiceInternetRelationEvenementPublic", nullptr, QV_GROUPE(SaisieAgenda), QV_PROF(SaisieAgenda),
              QV_PERSO(AutVieEtablissement.AutoriserSaisieAgendas)),
    // The news items, their categories, answer lists, answers and documents' links: the news
    // right; the events and their documents' links: the diary's.
#define QV_DROITS_ACTUALITES_(Service)                                                                   \
  QV_DROITS(Service, nullptr, QV_GROUPE(SaisieActualites), QV_PROF(AutNet.SaisirActualites),            \
            QV_PERSO(AutVieEtablissement.SaisirActualites))
    QV_DROITS_ACTUALITES_("IServiceInternetCategorie"), QV_DROITS_ACTUALITES_("IServiceInternetInfosDiverses"),
    QV_DROITS_ACTUALITES_("IServiceInternetEnumere"), QV_DROITS_ACTUALITES_("IServiceInternetListeReponse"),
    QV_DROITS_ACTUALITES_("IServiceInternetReponseQuest"),
    QV_DROITS_ACTUALITES_("IServiceInternetRelationActualiteDocJointEtablissement"),
#undef QV_DROITS_ACTUALITES_
    QV_DROITS("IServiceInternetEvenement", nullptr, QV_GROUPE(SaisieAgenda), QV_PROF(SaisieAgenda),
              QV_PERSO(AutVieEtablissement.AutoriserSaisieAgendas)),
    QV_DROITS("IServiceInternetRelationEvenementDocJointEtablissement", nullptr, QV_GROUPE(SaisieAgenda),
              QV_PROF(SaisieAgenda), QV_PERSO(AutVieEtablissement.AutoriserSaisieAgendas)),
    // The meals and their dishes, the establishment's documents, the resources' publication, the
    // web-publication settings and the photos: no right names these changes.
    QV_MODIFICATION("IServiceInternetRepas"), QV_MODIFICATION("IServiceInternetAliment"),
    QV_MODIFICATION("IServiceInternetRelationRepasAliment"), QV_MODIFICATION("IServiceDocJointEtablissement"),
    QV_MODIFICATION("IServicePublication"), QV_MODIFICATION("IServicePublicationSurInternet"),
    QV_MODIFICATION("IServicePhotos"),
    // Marks, punishments and sanctions, for the services that will offer them.
    QV_DROITS("IServiceNoteDEleve", nullptr, QV_GROUPE(SaisieDeNotes), QV_PROF(SaisieNotes), nullptr),
    QV_DROITS("IServicePunition", nullptr, QV_GROUPE(SaisiePunition), QV_PROF(AutPunition.SaisiePunitions), nullptr),
    QV_DROITS("IServiceSanction", nullptr, QV_GROUPE(SaisieSanction), QV_PROF(AutSanction.SaisieSanctions), nullptr),
    // A punishment's executions and their postponements: the punishments' right.
    QV_DROITS("IServiceProgrammationPunition", nullptr, QV_GROUPE(SaisiePunition), QV_PROF(AutPunition.SaisiePunitions),
              nullptr),
    QV_DROITS("IServiceReportPunition", nullptr, QV_GROUPE(SaisiePunition), QV_PROF(AutPunition.SaisiePunitions), nullptr),
    // The tests, their links and the appraisals: no right names these changes.
    QV_MODIFICATION("IServiceDevoir"), QV_MODIFICATION("IServiceRelationDevoirService"),
    QV_MODIFICATION("IServiceAppreciation"),
    // The grading periods and their classes' and levels' links: no right names these changes.
    QV_MODIFICATION("IServicePeriodeNotation"), QV_MODIFICATION("IServiceRelationPeriodeNotationClasse"),
    QV_MODIFICATION("IServiceRelationNiveauPeriodeNotation"),
    // The coefficient sets, the students' attachments to them, the general coefficients and the
    // students' ECTS credits: no right names these changes.
    QV_MODIFICATION("IServiceJeuCoefficient"), QV_MODIFICATION("IServiceRelationEleveJeuCoefficient"),
    QV_MODIFICATION("IServiceCoefficientGeneral"), QV_MODIFICATION("IServiceECTSEleve"),
    // The competence evaluations, their items and the students' results on them: no right names
    // these changes.
    QV_MODIFICATION("IServiceEvaluation"), QV_MODIFICATION("IServiceEvaluationHistorique"),
    QV_MODIFICATION("IServiceRelationEvaluationSousItem"), QV_MODIFICATION("IServiceRelationEvaluationEleve"),
    // The framework's elements, competences, sub-items and acquisition levels: no right names these
    // changes.
    QV_MODIFICATION("IServiceElementPilierDeCompetence"), QV_MODIFICATION("IServiceCompetence"),
    QV_MODIFICATION("IServiceSousItem"), QV_MODIFICATION("IServiceNiveauDAcquisition"),
    // The stages, the pillars, the stages' pillars and the classes' pillars: no right names these
    // changes.
    QV_MODIFICATION("IServicePalier"), QV_MODIFICATION("IServicePilierDeCompetence"),
    QV_MODIFICATION("IServiceRelationPalierPilierDeCompetence"), QV_MODIFICATION("IServiceRelationClassePilierDeCompetence"),
    // The year appraisals, the ready-made appraisal texts and the report-card layouts: likewise.
    QV_MODIFICATION("IServiceAppreciationAnnuelle"), QV_MODIFICATION("IServiceAppreciationGenerique"),
    QV_MODIFICATION("IServiceBulletin"),
    // The services' settings per period, the students' bonuses and period mentions: likewise.
    QV_MODIFICATION("IServiceRelationPeriodeNotationService"), QV_MODIFICATION("IServiceRelationEleveService"),
    QV_MODIFICATION("IServiceRelationPeriodeNotationEleve"),
    // The marks-statement templates, the mentions, the history records and the previous years:
    // no right names these changes.
    QV_MODIFICATION("IServiceMaquetteReleve"), QV_MODIFICATION("IServiceMention"),
    QV_MODIFICATION("IServiceHistorique"), QV_MODIFICATION("IServiceAnneePrecedente"),
    // The council sessions and what hangs on them: no right names these changes.
    QV_MODIFICATION("IServiceSessionConseil"), QV_MODIFICATION("IServiceHoraireSession"),
    QV_MODIFICATION("IServiceIndisponibiliteConseil"), QV_MODIFICATION("IServiceIndisponibiliteParticipantConseil"),
    QV_MODIFICATION("IServiceConvocationConseil"), QV_MODIFICATION("IServiceCoursConseilDeClasse"),
    QV_MODIFICATION("IServiceCoursGenantSession"),
    // The class councils: no right names these changes.
    QV_MODIFICATION("IServiceConseilDeClasse"),
    // The boarding absences: no right names these changes.
    QV_MODIFICATION("IServiceAbsenceInternat"),
    // The natures of punishments and sanctions: no right names these changes.
    QV_MODIFICATION("IServiceNaturePunition"), QV_MODIFICATION("IServiceNatureSanction"),
    // The trades, professional domains, companies' functions and business sectors: no right names
    // these changes.
    QV_MODIFICATION("IServiceMetier"), QV_MODIFICATION("IServiceDomaineProfessionnel"),
    QV_MODIFICATION("IServiceFonctionEntreprise"), QV_MODIFICATION("IServiceSecteurDActivite"),
    // The companies, their head offices and trades, and their tutors' records (their login
    // records and passwords by the right to enter tutors, above): no right names these changes.
    QV_MODIFICATION("IServiceEntreprise"), QV_MODIFICATION("IServiceSiegeSocial"),
    QV_MODIFICATION("IServiceRelationEntrepriseMetier"), QV_MODIFICATION("IServiceMaitreDeStage"),
    // The internships, their tutor and teacher links and their follow-up: no right names these
    // changes (a teacher's connection links himself only, by the service's own rule).
    QV_MODIFICATION("IServiceStage"), QV_MODIFICATION("IServiceRelationStageMaitreDeStage"),
    QV_MODIFICATION("IServiceRelationStageProfesseur"), QV_MODIFICATION("IServiceSuiviStage"),
    // The internship sessions, their resources, the kinds of internship, the offers and the
    // subjects: no right names these changes.
    QV_MODIFICATION("IServiceSessionDeStage"), QV_MODIFICATION("IServiceRelationSessionDeStageRessource"),
    QV_MODIFICATION("IServiceTypeDeStage"), QV_MODIFICATION("IServiceOffreDeStage"),
    QV_MODIFICATION("IServiceSujetDeStage"),
    // The sent text messages and their templates: no right names these changes.
    QV_MODIFICATION("IServiceSMSEnvoye"), QV_MODIFICATION("IServiceSMSType"),
    // The print headers and the e-mail templates, the school's and the products' common
    // interfaces: no right names these changes.
    QV_MODIFICATION("IServiceEntete"), QV_MODIFICATION("IServiceEnteteCP"),
    QV_MODIFICATION("IServiceMailType"), QV_MODIFICATION("IServiceMailTypeCP"),
    // The letter templates and the sent letters, the school's and the products' common
    // interfaces: no right names these changes; their documents read by every logged-in
    // connection.
    QV_MODIFICATION("IServiceLettreType"), QV_MODIFICATION("IServiceLettreTypeCP"),
    QV_MODIFICATION("IServiceLettreEnvoyee"), QV_MODIFICATION("IServiceLettreEnvoyeeCP"),
    QV_LECTURE("IServiceLettreTypeServeur", "RecupererStreamFichier"),
    QV_LECTURE("IServiceLettreEnvoyeeServeur", "RecupererStreamFichier"),
    // The import reports: no right names these changes; their files read by every logged-in
    // connection.
    QV_MODIFICATION("IServiceRapportDImport"), QV_LECTURE("IServiceRapportDImport", "RecupererStreamFichier"),
    // The digital workspace's correspondences: no right names these changes.
    QV_MODIFICATION("IServiceCorrespondanceENT"),
    // The families' communications, the contact media and the timetabling product's
    // correspondences: no right names these changes.
    QV_MODIFICATION("IServiceCommunication"), QV_MODIFICATION("IServiceMedia"),
    QV_MODIFICATION("IServiceCorrespondance"),
    // The students' absences, lateness and their follow-ups: no right names these changes.
    QV_MODIFICATION("IServiceAbsenceEleve"), QV_MODIFICATION("IServiceRetard"),
    QV_MODIFICATION("IServiceSuiviAbsenceRetard"),
    // The students' absence, resource absence and lateness reasons: no right names these changes.
    QV_MODIFICATION("IServiceMotifAbsenceEleve"), QV_MODIFICATION("IServiceMotifAbsenceRessource"),
    QV_MODIFICATION("IServiceMotifRetard"),
    // The meal absences and the half-board control: no right names these changes.
    QV_MODIFICATION("IServiceAbsenceRepas"), QV_MODIFICATION("IServiceControleDemiPension"),
    // The web statistics, which the web data entry records: no right names these changes.
    QV_MODIFICATION("IServiceStatsPageInternet"), QV_MODIFICATION("IServiceStatsUtilisateurInternet"),
    // The timetable-constraint violations, which the client programs compute: likewise.
    QV_MODIFICATION("IServiceViolation"),
    // The resources' absences and their accompanying teachers: no right names these changes.
    QV_MODIFICATION("IServiceAbsenceRessource"), QV_MODIFICATION("IServiceRelationAbsenceRessourceProf"),
    // The parent-teacher meetings, their sessions, availabilities, classes, subjects, guardians
    // and teachers' rooms: likewise (a teacher's connection acts only for himself, by the
    // services' own rule).
    QV_MODIFICATION("IServiceRencontre"), QV_MODIFICATION("IServiceSessionRencontre"),
    QV_MODIFICATION("IServiceDisponibiliteRencontre"), QV_MODIFICATION("IServiceRelationClasseSessionRencontre"),
    QV_MODIFICATION("IServiceRelationRencontreMatiere"), QV_MODIFICATION("IServiceRelationRencontreResponsable"),
    QV_MODIFICATION("IServiceRelationSessionRencontreProfSalle"),
    // The students' competence results (pillars, elements, competences, sub-items), the exams,
    // their papers, the exam marks, the diploma records and the head teacher's opinions: likewise.
    QV_MODIFICATION("IServiceRelationElevePilierDeCompetence"), QV_MODIFICATION("IServiceRelationEleveElementPilier"),
    QV_MODIFICATION("IServiceRelationEleveCompetence"), QV_MODIFICATION("IServiceRelationEleveSousItem"),
    QV_MODIFICATION("IServiceExamenScolaire"), QV_MODIFICATION("IServiceRelationExamenScolaireMetaMatiere"),
    QV_MODIFICATION("IServiceNoteExamen"), QV_MODIFICATION("IServiceInfosBrevetEleve"),
    QV_MODIFICATION("IServiceAvisChefDEtablissement"),
    // The dossiers, their elements, places, subjects and actors, the exemptions and the student
    // statuses: no right names these changes.
    QV_MODIFICATION("IServiceDossier"), QV_MODIFICATION("IServiceElementDossier"),
    QV_MODIFICATION("IServiceLieuDossier"), QV_MODIFICATION("IServiceObjetDossier"),
    QV_MODIFICATION("IServiceActeurDossier"), QV_MODIFICATION("IServiceDispense"),
    QV_MODIFICATION("IServiceStatutEleve"),

    // No right names these changes: every modification connection.
    QV_MODIFICATION("IServiceCoordonnees"), QV_MODIFICATION("IServiceClasse"), QV_MODIFICATION("IServiceClasseHistorique"),
    QV_MODIFICATION("IServiceInspecteurPedagogique"), QV_MODIFICATION("IServiceRelationInspecteurDiscipline"),
    QV_MODIFICATION("IServiceRelationProfessionSituation"), QV_MODIFICATION("IServiceCivilite"),
    QV_MODIFICATION("IServiceCompagnieAssurance"), QV_MODIFICATION("IServiceRegimeSortie"), QV_MODIFICATION("IServicePays"),
    QV_MODIFICATION("IServiceDepartement"), QV_MODIFICATION("IServiceLienParente"), QV_MODIFICATION("IServiceProfession"),
    QV_MODIFICATION("IServiceSituation"), QV_MODIFICATION("IServiceVille"),
    QV_MODIFICATION("IServiceRegimeEleve"), QV_MODIFICATION("IServiceMotifDeSortie"), QV_MODIFICATION("IServiceProvenance"),
    QV_MODIFICATION("IServiceInfoMedicale"), QV_MODIFICATION("IServiceDiscipline"), QV_MODIFICATION("IServiceFonctionProf"),
    QV_MODIFICATION("IServiceGrade"), QV_MODIFICATION("IServiceModaliteAffectation"), QV_MODIFICATION("IServiceNatureSupport"),
    QV_MODIFICATION("IServicePoleDisciplinaire"), QV_MODIFICATION("IServiceInfosDemandeRemplacement"),
    QV_MODIFICATION("IServiceAnnulationCoursDirect"),
    // The lines of absences and lateness in the shared format and the absence sequences.
    QV_MODIFICATION("IServiceAbsenceFormatGEP"), QV_MODIFICATION("IServiceSequenceAbsence"),
    // The homework templates and the progressions with their folders, links and elements.
    QV_MODIFICATION("IServiceModeleTravailAFaire"), QV_MODIFICATION("IServiceProgression"),
    QV_MODIFICATION("IServiceDossierProgression"), QV_MODIFICATION("IServiceRelationDossierProgression"),
    QV_MODIFICATION("IServiceRelationDossierProgressionElement"),
    QV_MODIFICATION("IServiceProfesseurPrevisionnel"), QV_MODIFICATION("IServiceRelationProfesseurPrevisionnel"),
    QV_MODIFICATION("IServiceAHE"), QV_MODIFICATION("IServiceAlignementPrevisionnel"),
    QV_MODIFICATION("IServiceAlignementMatierePrevisionnel"), QV_MODIFICATION("IServiceMatiere"),
    QV_MODIFICATION("IServiceSequence"), QV_MODIFICATION("IServiceSequenceGrille"), QV_MODIFICATION("IServiceSalle"),
    QV_MODIFICATION("IServiceRelationSalles"), QV_MODIFICATION("IServiceSalleGEP"), QV_MODIFICATION("IServiceSite"),
    QV_MODIFICATION("IServiceTrajetSite"), QV_MODIFICATION("IServiceZone"), QV_MODIFICATION("IServiceNiveau"),
    QV_MODIFICATION("IServiceMEF"), QV_MODIFICATION("IServiceRelationClasseMEF"), QV_MODIFICATION("IServiceCoursPrevisionnel"),
    QV_MODIFICATION("IServiceClassePrev"), QV_MODIFICATION("IServiceRelationClassePrevMEF"),
    QV_MODIFICATION("IServiceStructureClassePrev"), QV_MODIFICATION("IServiceRelationStructureServiceClassePrev"),
    QV_MODIFICATION("IServiceGroupe"), QV_MODIFICATION("IServiceMetaMatiere"), QV_MODIFICATION("IServiceRelationNiveauMetaMatiere"),
    QV_MODIFICATION("IServiceSousMatiere"), QV_MODIFICATION("IServiceSurMatiere"), QV_MODIFICATION("IServiceSpecialite"),
    QV_MODIFICATION("IServiceRelationClasseMatiere"), QV_MODIFICATION("IServiceEtablissement"),
    QV_MODIFICATION("IServiceEtablissementBase"), QV_MODIFICATION("IServiceRelationEtablissementLV1"),
    QV_MODIFICATION("IServiceGenreEtablissement"), QV_MODIFICATION("IServiceContrat"), QV_MODIFICATION("IServiceLV1"),
    QV_MODIFICATION("IServiceOption"), QV_MODIFICATION("IServiceFiliere"), QV_MODIFICATION("IServiceRelationSpecialiteOption"),
    QV_MODIFICATION("IServiceRelationOptionEtablissement"), QV_MODIFICATION("IServiceRelationSpecialiteEtablissement"),
    QV_MODIFICATION("IServiceFamille"), QV_MODIFICATION("IServiceRelationFamille"), QV_MODIFICATION("IServiceFamilleGenerique"),
    // The sub-families, the orientation catalogue and its lists, the pupils' orientation entries and
    // the teacher-edition bases' log: any connection that may change the base.
    QV_MODIFICATION("IServiceSousFamille"), QV_MODIFICATION("IServiceOrientation"),
    QV_MODIFICATION("IServiceRelationOrientationNiveau"), QV_MODIFICATION("IServiceRelationOrientationEtablissement"),
    QV_MODIFICATION("IServiceNature"), QV_MODIFICATION("IServiceOrientationEleve"), QV_MODIFICATION("IServiceModeleOrientation"),
    QV_MODIFICATION("IServiceCommentaireOrientation"), QV_MODIFICATION("IServiceAvisOrientation"),
    QV_MODIFICATION("IServiceBasesProfesseurs"),
    QV_MODIFICATION("IServiceServiceGEP"), QV_MODIFICATION("IServiceRelationMatiereMEF"),
    QV_MODIFICATION("IServiceRelationRelationsMatiereMEF"), QV_MODIFICATION("IServiceRelationServicePrevisionnelMatiereMEF"),
    QV_MODIFICATION("IServiceRelationServicesPrevisionnels"), QV_MODIFICATION("IServiceServicePrevisionnel"),
    QV_MODIFICATION("IServiceStructurePRV"), QV_MODIFICATION("IServiceRelationStructureMatiereMEF"),
    QV_MODIFICATION("IServiceRelationDisciplineStructurePRV"), QV_MODIFICATION("IServicePonderation"),
    QV_MODIFICATION("IServiceModalite"), QV_MODIFICATION("IServiceModaliteService"),
    QV_MODIFICATION("IServiceRelationGroupeComposante"), QV_MODIFICATION("IServiceStatut"),
    QV_MODIFICATION("IServiceSaisiePrecision"), QV_MODIFICATION("IServicePartieDeClasse"), QV_MODIFICATION("IServicePartition"),
    QV_MODIFICATION("IServiceRelationPartiesDeClasse"),
    // The timetable's courses and the web front end's entries.
    QV_MODIFICATION("IServiceCoursVlt"), QV_MODIFICATION("IServiceCours_DirectBasNiveau"), QV_MODIFICATION("IServiceCoursDirect"),
    QV_MODIFICATION("IServiceRessourceCoursDirect"), QV_MODIFICATION("IServiceRelationCoursRessource"),
    QV_MODIFICATION("IServiceBrennix"),
    // The calendar: periods, calendars, holidays, week alternations and their links.
    QV_MODIFICATION("IServicePeriodeCalendrier"), QV_MODIFICATION("IServiceCalendrier"), QV_MODIFICATION("IServiceJourFerie"),
    QV_MODIFICATION("IServiceAlternance"), QV_MODIFICATION("IServiceAlternanceGEP"),
    QV_MODIFICATION("IServiceRelationAlternancePeriodeCalendrierCalendrier"),
    // The timetable's settings: availabilities, subject constraints, optimisation preferences,
    // room-group priorities and relaxations.
    QV_MODIFICATION("IServiceDisponibilite"), QV_MODIFICATION("IServiceContrainteMatiereClasse"),
    QV_MODIFICATION("IServicePrefsOptim"), QV_MODIFICATION("IServicePrioriteRessourceGroupeDeSalles"),
    QV_MODIFICATION("IServiceRelationAssouplissementMatiereRessource"),
    // The courses' tags, their links by week, titles and substitutions, and the resources'
    // timetable changes.
    QV_MODIFICATION("IServiceEtiquetteCours"), QV_MODIFICATION("IServiceRelationCoursEtiquette"),
    QV_MODIFICATION("IServiceLibelleCours"), QV_MODIFICATION("IServiceRelationCoursSubstitut"),
    QV_MODIFICATION("IServiceModificationRessource"),
    // The school's settings by section. The automatic tasks (the server's backup and archive
    // folders, the exports' addresses) and the import's purge of orphans: the administrators.
    QV_MODIFICATION("IServiceParametresAbsence"), QV_MODIFICATION("IServiceParametresAnnee"),
    QV_MODIFICATION("IServiceParametresBrevet"),
    QV_MODIFICATION("IServiceParametresCalculateur"), QV_MODIFICATION("IServiceParametresConfiguration"),
    QV_MODIFICATION("IServiceParametresContact"), QV_MODIFICATION("IServiceParametresDEP"),
    QV_MODIFICATION("IServiceParametresExportNotanet"), QV_MODIFICATION("IServiceParametresGEP"),
    QV_MODIFICATION("IServiceParametresGrille"), QV_MODIFICATION("IServiceParametresIdentite"),
    QV_MODIFICATION("IServiceParametresImportKrt"), QV_MODIFICATION("IServiceParametresImpression"),
    QV_MODIFICATION("IServiceParametresLibelle"), QV_MODIFICATION("IServiceParametresNotation"),
    QV_MODIFICATION("IServiceParametresPrevisionnel"), QV_MODIFICATION("IServiceParametresPropriete"),
    QV_MODIFICATION("IServiceParametresRessources"), QV_MODIFICATION("IServiceParametresStatistiques"),
    QV_ADMINISTRATION("IServiceParametresTachesAuto", nullptr), QV_ADMINISTRATION("IServiceGestionImportation", nullptr),
};

#undef QV_LECTURE
#undef QV_MODIFICATION
#undef QV_ADMINISTRATION
#undef QV_DROITS
#undef QV_GROUPE
#undef QV_PROF
#undef QV_PERSO

// The row of that service and operation (none: the service's own row).
const TypeDroitsOperation* ChercherLigneDroits(const std::string& AService, const std::string* AOperation) {
  for (const TypeDroitsOperation& L : CDroitsOperations)
    if (AService == L.Service && (AOperation ? L.Operation && *AOperation == L.Operation : L.Operation == nullptr))
      return &L;
  return nullptr;
}

// The school base the process serves (the current one); none when it is not loaded as one.
TBaseXiDor* BaseScolaireServie() {
  TNetBase* Base = GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr);
  return Base ? dynamic_cast<TBaseXiDor*>(Base->GetBaseXi()) : nullptr;
}

// The connected user administers the current server profile.
bool EstAdministrateurConnecte(IGestionUtilisateurConnecte& AConnecte) {
  if (AConnecte.EstSuperUtilisateur()) return true;
  TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  TXiProfilServeur* Profils = GetTableProfilsServeur();
  const Cardinal Numero =
      AConnecte.GenreUtilisateur() == CGenreIdentiteUtilisateurBase ? AConnecte.NumeroUtilisateur() : 0;
  return Numero != 0 && Affectations && Profils && Affectations->EstAdministrateur(Numero, Profils->GetNumeroProfilCourant());
}

// The connection mode whose heading of the staff profiles a staff member's call reads: the
// client program's (MCP_Veltrac), the only program a staff member logs in from with his own login
// (the server names a staff member only on a client program's connection in the school-life
// mode). The web entries do not run under a staff member's identity: they check his web space's
// heading (MCP_Net) themselves.
TypeModeConnectionPersonnel ModeConnexionPersonnelConnecte() { return MCP_Veltrac; }

// The right of the row that the connected user's kind of identity reads, held.
bool PossedeDroitLigne(IGestionUtilisateurConnecte& AConnecte, const TypeDroitsOperation& ALigne) {
  switch (AConnecte.GenreUtilisateur()) {
    case CGenreIdentiteUtilisateurBase: {
      TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
      TXiProfilServeur* Profils = GetTableProfilsServeur();
      const Cardinal Numero = AConnecte.NumeroUtilisateur();
      if (!ALigne.DroitGroupe || !Affectations || !Profils || Numero == 0) return false;
      TypeGroupeUtilisateurs Groupe;
      if (Affectations->GroupeDeUtilisateur(Numero, Profils->GetNumeroProfilCourant(), Groupe) == 0) return false;
      const TypeEnsembleDroitsFonctionnels Droits =
          TypeEnsembleDroitsFonctionnels::DeOctets(Groupe.Droits) * MasqueDroitsDeGenreAutorisation(Groupe.Autorisations);
      const TypeDroitsFonctionnels D = EnsembleEnDroitsFonctionnels(Droits);
      return D.*ALigne.DroitGroupe && (!ALigne.DroitGroupeParent || D.*ALigne.DroitGroupeParent);
    }
    case CGenreIdentiteProfesseur: {
      TBaseXiDor* Base = BaseScolaireServie();
      TXiProfesseur* Professeurs = Base ? Base->Table<TXiProfesseur>() : nullptr;
      TXiAutorisationProfesseur* Profils = Base ? Base->Table<TXiAutorisationProfesseur>() : nullptr;
      if (!ALigne.DroitProfesseur || !Professeurs || !Profils) return false;
      TypeProfesseur Professeur;
      TypeAutorisationProfesseur Profil;
          return Professeurs->LireSiExiste(Professeurs->NumeroDeIdent(AConnecte.IdentEtendu()), Professeur) &&
             Profils->LireSiExiste(Professeur.NumeroAutorisation, Profil) && ALigne.DroitProfesseur(Profil.AutModeEnseignant);
    }
    case CGenreIdentitePersonnel: {
      TBaseXiDor* Base = BaseScolaireServie();
      TXiPersonnel* Personnels = Base ? Base->Table<TXiPersonnel>() : nullptr;
      TXiAutorisationPersonnel* Profils = Base ? Base->Table<TXiAutorisationPersonnel>() : nullptr;
      if (!ALigne.DroitPersonnel || !Personnels || !Profils) return false;
      TypePersonnel Personnel;
      TypeAutorisationPersonnel Profil;
      if (!Personnels->LireSiExiste(Personnels->NumeroDeIdent(AConnecte.IdentEtendu()), Personnel) ||
          !Profils->LireSiExiste(Personnel.NumeroAutorisation, Profil))
        return false;
      const TypeRubriqueAutorisation& Rubrique = Profil.Autorisations[ModeConnexionPersonnelConnecte()];
      return Rubrique.SaisieAutorisee && ALigne.DroitPersonnel(Rubrique);
    }
    default:
      return false;
  }
}

}  // namespace

const std::vector<TypeDroitsOperation>& DroitsOperations() { return CDroitsOperations; }

const TypeDroitsOperation* LigneDroitsOperation(const String& AService, const String& AOperation) {
  const std::string Service = StringVersUtf8(AService);
  const std::string Operation = StringVersUtf8(AOperation);
  if (const TypeDroitsOperation* L = ChercherLigneDroits(Service, &Operation)) return L;
  if (const TypeDroitsOperation* L = ChercherLigneDroits("*", &Operation)) return L;
  return ChercherLigneDroits(Service, nullptr);
}

bool TControleDroitsAppelsServeur::VerifierAppel(const TGUID& AGuidService, Integer AIndiceMethode, const String& AService,
                                                 const String& AOperation) {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte) return true;
  const auto Cle = std::make_pair(AGuidService, AIndiceMethode);
  auto Trouve = FLignes.find(Cle);
  if (Trouve == FLignes.end()) Trouve = FLignes.emplace(Cle, LigneDroitsOperation(AService, AOperation)).first;
  const TypeDroitsOperation* Ligne = Trouve->second;
  const bool Consultation = Connecte->Statut() == AutoriseConsult;
  if (!Ligne || Ligne->Garde == TypeGardeOperation::Lecture) return !Consultation;
  if (Consultation) LeverDroitsInsuffisants();
  switch (Ligne->Garde) {
    case TypeGardeOperation::Administration:
      if (!EstAdministrateurConnecte(*Connecte)) LeverDroitsInsuffisants();
      break;
    case TypeGardeOperation::Droits:
      if (!EstAdministrateurConnecte(*Connecte) && !PossedeDroitLigne(*Connecte, *Ligne)) LeverDroitsInsuffisants();
      break;
    default:
      break;
  }
  return true;
}

void PublierControleDroitsAppels() {
  TSingletonDictionnaireExtensions::AjouterExtension(IControleDroitsAppels::IID,
                                                     TRef<IInterface>(Creer<TControleDroitsAppelsServeur>(true).get()));
}

void RetirerControleDroitsAppels() { TSingletonDictionnaireExtensions::SupprimerExtension(IControleDroitsAppels::IID); }

}  // namespace qv
