// The right each operation of the served bases' services is expected to be guarded by, as this
// test states it: the guard and, for the rights' guard, the group's functional right (with the
// right it sits under), the teacher's teaching-mode field and the staff member's heading field
// that name the change (nil: that kind of identity is refused). One row per service (Operation
// nil: its operations without a row of their own) or per operation; the service "*" names an
// operation that only reads, whatever its service. An operation takes its own row, else the "*"
// row of its name, else its service's.
#pragma once

#include <vector>

#include "school/services/core/DroitsOperationsServices.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv::essai {

struct TypeDroitAttendu {
  const char* Service;
  const char* Operation;
  TypeGardeOperation Garde;
  Boolean TypeDroitsFonctionnels::*Groupe = nullptr;
  Boolean TypeDroitsFonctionnels::*Parent = nullptr;
  bool (*Professeur)(const TypeAutorisationModeEnseignant&) = nullptr;
  bool (*Personnel)(const TypeRubriqueAutorisation&) = nullptr;
};

inline const std::vector<TypeDroitAttendu>& DroitsAttendus() {
#define LECTURE(Service, Operation) {Service, Operation, TypeGardeOperation::Lecture}
#define MODIFICATION(Service, Operation) {Service, Operation, TypeGardeOperation::Modification}
#define ADMINISTRATION(Service, Operation) {Service, Operation, TypeGardeOperation::Administration}
#define DROITS(Service, Operation, Groupe, Parent, Professeur, Personnel) \
  {Service, Operation, TypeGardeOperation::Droits, Groupe, Parent, Professeur, Personnel}
#define G(Droit) &TypeDroitsFonctionnels::Droit
#define P(Champ) [](const TypeAutorisationModeEnseignant& A) -> bool { return A.Champ; }
#define N(Champ) [](const TypeRubriqueAutorisation& A) -> bool { return A.Champ; }
  static const std::vector<TypeDroitAttendu> LDroits = {
    // The server's own services, which no right names: the national imports' staging, and the
    // letters and files of the server. Each only reads for a client; the server's code calls
    // them under no connection's rights.
    LECTURE("IServiceEleveGEP", nullptr),
    LECTURE("IServiceRelationEleveGEPResponsableGEP", nullptr),
    LECTURE("IServiceFichierExterne", nullptr),
    LECTURE("IServiceLettreEnvoyeeLocal", nullptr),
    // What only reads: every logged-in connection.
    LECTURE("*", "RecupererProxies"),
    LECTURE("*", "EstSupprimable"),
    LECTURE("*", "EstNonUtilisee"),
    LECTURE("*", "RemplirTableauSansPhoto"),

    // The users base, the server profiles and the import of users: the administrators. A user
    // changes his own password by the service's own rule.
    ADMINISTRATION("IServiceUtilisateur", nullptr),
    MODIFICATION("IServiceUtilisateur", "ModifierMotDePasse"),
    ADMINISTRATION("IServiceGroupeUtilisateurs", nullptr),
    ADMINISTRATION("IServiceAffectationUtilisateur", nullptr),
    ADMINISTRATION("IServiceProfilServeur", nullptr),
    ADMINISTRATION("IServiceImportBaseUtilisateurs", nullptr),
    ADMINISTRATION("IServiceDozeZod", nullptr),
    // The hosting tool's files: the base's archives.
    ADMINISTRATION("IServiceFichiersHebergementServeur", nullptr),
    // The server's messaging profiles, kept for the administrators.
    ADMINISTRATION("IServiceProfilsMessagerie", nullptr),
    // The application's services, on the client programs' lists (no base's), each checking the
    // calling connection itself: every logged-in connection reads them; deleting a previous
    // year's base and disconnecting a client are the administrators'; a message is queued by a
    // connection that may change data.
    LECTURE("IServiceBasePubliee", nullptr),
    LECTURE("IServiceBasesAnneesPrecedentes", nullptr),
    ADMINISTRATION("IServiceBasesAnneesPrecedentes", "SupprimerBase"),
    LECTURE("IServiceInfosServeur", nullptr),
    ADMINISTRATION("IServiceInfosServeur", "DeconnecterClientConnecte"),
    LECTURE("IServiceGestionDozeZod", nullptr),
    LECTURE("IServiceMessagesALire", "GetMessages"),
    MODIFICATION("IServiceMessagesALire", "AjouterMessage"),

    // The rights profiles of teachers and staff, and the profile a teacher or staff member is given.
    DROITS("IServiceAutorisationProfesseur", nullptr, G(ModifProfilProfesseur), nullptr, nullptr, nullptr),
    DROITS("IServicePersonnel", "ModifierAutorisation", G(ModifProfilPersonnel), nullptr, nullptr, nullptr),
    DROITS("IServicePersonnel", "ModifierAutorisationTableau", G(ModifProfilPersonnel), nullptr, nullptr, nullptr),

    // The students' records ("Permettre la création et la modification" of the students' file),
    // their former years, their links to guardians, subjects and groups, their medical files and
    // infirmary visits. No right of a teacher's or a staff member's profile names them.
    DROITS("IServiceEleveHistorique", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationMatiereEleve", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationMetaMatiereEleve", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    // The internship tutors' login records and passwords: the users' right to enter tutors.
#define LOGIN_MAITRE_(Operation) DROITS("IServiceMaitreDeStage", Operation, G(AccesSaisieMaitreStage), nullptr, nullptr, nullptr)
    LOGIN_MAITRE_("ModifierSurModeleAvecCoordonneesEtAuthentifiant"), LOGIN_MAITRE_("AffecterAuthentifiantInitialDeGenre"),
    LOGIN_MAITRE_("ModifierLogin"), LOGIN_MAITRE_("ModifierLoginSelonModeTableau"), LOGIN_MAITRE_("ModifierLoginCAS"),
    LOGIN_MAITRE_("ModifierLoginENT"), LOGIN_MAITRE_("ModifierMotDePasse"),
    LOGIN_MAITRE_("ModifierMotDePasseAleatoireTableau"), LOGIN_MAITRE_("ModifierLoginENTTableau"),
#undef LOGIN_MAITRE_

    // The teachers' records, their former years and their links; a teacher by his profile's
    // "ModifierFicheProf".
    DROITS("IServiceProfesseurHistorique", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationProfMetaMatiere", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),

    // The staff list and records; a staff member by his heading's "ModifierFichePersonnel".
    DROITS("IServicePersonnel", nullptr, G(ModifListePersonnel), nullptr, nullptr, N(AutInfos.ModifierFichePersonnel)),
    DROITS("IServiceFonctionPersonnel", nullptr, G(ModifListePersonnel), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationPersonnelRessource", nullptr, G(ModifListePersonnel), nullptr, nullptr, nullptr),

    // The homework book: its entries by "Permettre la saisie" of the homework book
    // (SaisieCahierDeTexte; the teacher's AutCahierDeTexte.SaisieCahierDeTexte); the documents
    // themselves by the teacher's right to attach them. No field of a staff member's profile
    // names the book. A teacher loads his documents' files whatever his rights (the service
    // checks they are his).
    DROITS("IServiceCahierDeTexte", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceDocumentJoint", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.JoindreDocument), nullptr),
    LECTURE("IServiceDocumentJointServeur", "RecupererSurLeClient"),
    // An external file's content, read by whoever is offered the file's record.
    LECTURE("IServiceFichierExterneServeur", "GetStreamFichierServeur"),
    // A news category's picture, an establishment document's file and the photos, read.
    LECTURE("IServiceInternetCategorieServeur", "LireImage"),
    LECTURE("IServiceDocJointEtablissementServeur", "RecupererSurLeClient"),
    LECTURE("IServicePhotosServeur", "LirePhoto"), LECTURE("IServicePhotosServeur", "LireToutesPhotosEleveDeGroupe"),
    LECTURE("IServicePhotosServeur", "LireToutesPhotosEleveDeClasse"),
    LECTURE("IServicePhotosServeur", "FiltrerTableauRessourceAvecPhoto"),

    // The simulations.
    DROITS("IServiceSimulation", nullptr, G(ModifSimulation), nullptr, P(AccesSimulation), nullptr),
    DROITS("IServiceRelationClasseSimulation", nullptr, G(ModifSimulation), nullptr, P(AccesSimulation), nullptr),
    // The news' categories: the news right.
    DROITS("IServiceInternetCategorie", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    // The establishment's documents, which the news items and the events share: no right names
    // these changes (the users' web rights, LDroitsInternet, name the news
    // and the diary apart, not these documents; neither profile has a field for them).
    MODIFICATION("IServiceDocJointEtablissement", nullptr),
    // The photos: the users' "Permettre la modification" of the students' photos, a teacher by
    // his profile's principal-teacher right to change them. No field of a staff profile names
    // them.
    DROITS("IServicePhotos", nullptr, G(ModifPhotoEleve), nullptr, P(AutProfPrincipal.ModifPhotoEleve), nullptr),
    // The report cards' appraisals: every modification connection reaches the service (its row
    // below), which checks before each change the right of the appraisal's kind; those rights
    // are DroitsAppreciationsReseauTest's.
    // The grading periods and their classes' and levels' links (closings, report cards used,
    // publication dates): "Paramétrage des bulletins"; no teacher's or staff member's right.
    DROITS("IServicePeriodeNotation", nullptr, G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationPeriodeNotationClasse", nullptr, G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    // The year appraisals: "Permettre la saisie des appréciations annuelles"; the ready-made
    // appraisal texts, as the appraisals; a teacher by SaisieNotes, as his appraisals. The
    // report-card layouts: "Paramétrage des bulletins".
    DROITS("IServiceBulletin", nullptr, G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    // The internship tutors' records (their login records and passwords by the right to enter
    // tutors alone, above): "Permettre la saisies de maîtres de stages", the teacher's
    // AutStage.SaisieMaitreDeStage.
    DROITS("IServiceMaitreDeStage", nullptr, G(AccesSaisieMaitreStage), nullptr, P(AutStage.SaisieMaitreDeStage), nullptr),
    // The templates of letters, the school's and the products' common interfaces: the users'
    // "Édition de lettres et SMS types"; neither profile has a field for them.
    DROITS("IServiceLettreType", nullptr, G(AccesEditionLettreType), nullptr, nullptr, nullptr),
    DROITS("IServiceLettreTypeCP", nullptr, G(AccesEditionLettreType), nullptr, nullptr, nullptr),
    // The sent letters: the users' "Envoi de courriers aux responsables", a staff member by his
    // heading's AutoriserEnvoi_Courrier; no field of a teacher's profile names them. The
    // documents of the templates and of the sent letters are read by every logged-in connection.
    DROITS("IServiceLettreEnvoyee", nullptr, G(AccesPublipostageEleveDivers), nullptr, nullptr, N(AutAbsence.AutoriserEnvoi_Courrier)),
    LECTURE("IServiceLettreTypeServeur", "RecupererStreamFichier"),
    LECTURE("IServiceLettreEnvoyeeServeur", "RecupererStreamFichier"),
    // The import reports: no right names these changes (the users' rights name no import but the
    // teacher edition's marks files, LDroitsDastrel, and neither profile
    // has a field for them); their files read by every logged-in connection.
    MODIFICATION("IServiceRapportDImport", nullptr), LECTURE("IServiceRapportDImport", "RecupererStreamFichier"),
    // The exams and their papers: no right names these changes (the catalogue's "Notes et
    // résultats", LDroitsNote, names the marks and the brevet sheets, not the exams). The exam
    // marks: "Permettre la saisie de notes", the teacher's SaisieNotes.
    DROITS("IServiceNoteExamen", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),

    // No right names these changes: every modification connection. The rights catalogue's
    // categories name the students', teachers' and staff's records, the teaching services, the
    // homework book, the assessment, the school life, the internships, the web, the letters and
    // the exports; none names what follows, nor does a field of a teacher's teaching-mode profile
    // or of a staff member's heading.
    //
    // The classes and the classes of past years: no category has a right for the classes.
    MODIFICATION("IServiceClasse", nullptr), MODIFICATION("IServiceClasseHistorique", nullptr),
    // The inspectors and their disciplines: the teachers' category names the teachers' records
    // (ModifFicheProfesseur), the staff's the establishment's staff (ModifListePersonnel).
    MODIFICATION("IServiceInspecteurPedagogique", nullptr), MODIFICATION("IServiceRelationInspecteurDiscipline", nullptr),
    // Next year's forecast: teacher needs, additional hours, alignments, forecast courses,
    // classes, class needs, forecast services with their links and structures. The services'
    // category names this year's teaching services ("Permettre la saisie des services",
    // SaisieService), no right the forecast.
    MODIFICATION("IServiceProfesseurPrevisionnel", nullptr), MODIFICATION("IServiceRelationProfesseurPrevisionnel", nullptr),
    MODIFICATION("IServiceAHE", nullptr),
    MODIFICATION("IServiceClassePrev", nullptr), MODIFICATION("IServiceRelationClassePrevMEF", nullptr),
    MODIFICATION("IServiceStructureClassePrev", nullptr), MODIFICATION("IServiceRelationStructureServiceClassePrev", nullptr),
    MODIFICATION("IServiceServicePrevisionnel", nullptr),
    MODIFICATION("IServiceStructurePRV", nullptr), MODIFICATION("IServiceRelationStructureMatiereMEF", nullptr),
    MODIFICATION("IServiceRelationDisciplineStructurePRV", nullptr),
    // The teaching organisation and the timetable's resources: subjects, their families, sub- and
    // super-subjects, specialities, options and streams, the grid's sequences, rooms, room groups,
    // sites, travel times and zones, levels, formation codes and their subject links, groups and
    // their components, class parts and partitions, the classes' subjects, the establishments and
    // their lists, the national file's staged services, weightings, modalities and entry
    // precisions. No category has a right for them; the timetabling client's rights of a
    // teacher's profile are known by number only.
    MODIFICATION("IServiceMatiere", nullptr),
    MODIFICATION("IServiceGroupe", nullptr), MODIFICATION("IServiceMetaMatiere", nullptr),
    MODIFICATION("IServiceRelationClasseMatiere", nullptr),
    MODIFICATION("IServiceEtablissementBase", nullptr),
    MODIFICATION("IServiceGenreEtablissement", nullptr), MODIFICATION("IServiceContrat", nullptr), MODIFICATION("IServiceLV1", nullptr),
    MODIFICATION("IServiceOption", nullptr), MODIFICATION("IServiceFiliere", nullptr), MODIFICATION("IServiceRelationSpecialiteOption", nullptr),
    MODIFICATION("IServiceRelationOptionEtablissement", nullptr), MODIFICATION("IServiceRelationSpecialiteEtablissement", nullptr),
    MODIFICATION("IServiceServiceGEP", nullptr), MODIFICATION("IServiceRelationMatiereMEF", nullptr),
    MODIFICATION("IServiceRelationRelationsMatiereMEF", nullptr),
    MODIFICATION("IServicePartieDeClasse", nullptr), MODIFICATION("IServicePartition", nullptr),
    // The national exports' staged constants, disciplines, MEFs, statistics codes and their
    // links: as the staged services, every connection that may modify.
    MODIFICATION("IServiceConstanteGEP", nullptr), MODIFICATION("IServiceDisciplineGEP", nullptr),
    MODIFICATION("IServiceMEFGEP", nullptr), MODIFICATION("IServiceMEFStat4GEP", nullptr),
    MODIFICATION("IServiceRelationDivisionMEFGEP", nullptr), MODIFICATION("IServiceRelationGroupeDivisionGEP", nullptr),
    MODIFICATION("IServiceRelationGroupeEleveGEP", nullptr), MODIFICATION("IServiceRelationMatiereEleveGEP", nullptr),
    MODIFICATION("IServiceRelationMatiereMEFGEP", nullptr),
    MODIFICATION("IServiceMatiereGEP", nullptr), MODIFICATION("IServiceRelationMatiereMatiereGEP", nullptr),
    MODIFICATION("IServiceGroupeGEP", nullptr), MODIFICATION("IServiceDivisionGEP", nullptr),
    MODIFICATION("IServiceEleveGEPDirect", nullptr), MODIFICATION("IServiceProfesseurGEP", nullptr),
    MODIFICATION("IServiceRelationProfesseurProfesseurGEP", nullptr), MODIFICATION("IServiceModaliteGEP", nullptr),
    MODIFICATION("IServiceRelationCoursServiceGEP", nullptr),
    // The timetable's courses, likewise. The web front end's entries: each request's rights are its
    // web user's, which the web entry checks (a teacher's by his profile's web rights); no right of
    // the front end's own connection names them (no category of the users' rights,
    // CategoriesDroitsFonctionnels.cpp, names the web entries).
    MODIFICATION("IServiceCoursVlt", nullptr),
    MODIFICATION("IServiceRelationCoursRessource", nullptr),
    MODIFICATION("IServiceBrennix", nullptr),
    // The school's identity settings: no category has a settings right but the report cards'
    // (the absences' category names entering absences and their reasons, the diploma's the
    // diploma records, the exports performing an export).
    MODIFICATION("IServiceParametresIdentite", nullptr),


    // The services of the school's folders, by name.
    MODIFICATION("IServiceAnneePrecedente", nullptr),
    MODIFICATION("IServiceAppreciation", nullptr),
    DROITS("IServiceAppreciationAnnuelle", nullptr, G(SaisieAppAnnuelle), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceAppreciationGenerique", nullptr, G(SaisieAppProfesseur), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceAvisChefDEtablissement", nullptr, G(ModifFicheBrevet), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceAvisOrientation", nullptr),
    DROITS("IServiceBasesProfesseurs", nullptr, G(ImportDastrel), nullptr, P(ImportDastrel), nullptr),
    // The teacher-edition merge: a teacher whose profile holds the teacher-edition import (the
    // service then checks he owns the base he sends).
    DROITS("IServiceImportDastrel", nullptr, nullptr, nullptr, P(ImportDastrel), nullptr),
    DROITS("IServiceCoefficientGeneral", nullptr, G(ModifParametrageBulletin), nullptr, P(ModifCoefGeneral), nullptr),
    MODIFICATION("IServiceCommentaireOrientation", nullptr),
    DROITS("IServiceCompetence", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    MODIFICATION("IServiceConseilDeClasse", nullptr),
    MODIFICATION("IServiceConvocationConseil", nullptr),
    MODIFICATION("IServiceCoursConseilDeClasse", nullptr),
    MODIFICATION("IServiceCoursGenantSession", nullptr),
    DROITS("IServiceDevoir", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceECTSEleve", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceElementPilierDeCompetence", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServiceEvaluation", nullptr, G(AccesCompetenceSaisieEvaluation), nullptr, P(AutCompetence.SaisirEvaluations), N(AutCompetence.SaisirEvaluations)),
    DROITS("IServiceEvaluationHistorique", nullptr, G(AccesCompetenceSaisieEvaluation), nullptr, P(AutCompetence.SaisirEvaluations), N(AutCompetence.SaisirEvaluations)),
    MODIFICATION("IServiceExamenScolaire", nullptr),
    MODIFICATION("IServiceFamille", nullptr),
    MODIFICATION("IServiceFamilleGenerique", nullptr),
    MODIFICATION("IServiceHistorique", nullptr),
    MODIFICATION("IServiceHoraireSession", nullptr),
    MODIFICATION("IServiceIndisponibiliteConseil", nullptr),
    MODIFICATION("IServiceIndisponibiliteParticipantConseil", nullptr),
    DROITS("IServiceInfosBrevetEleve", nullptr, G(ModifFicheBrevet), nullptr, nullptr, nullptr),
    DROITS("IServiceInfosBrevetEleve", "ModifierDateAttestationSocle", G(ValiderPalierCompetence), nullptr, P(AutCompetence.ValiderPalier), nullptr),
    DROITS("IServiceInfosBrevetEleve", "ModifierDateAttestationSocleTableau", G(ValiderPalierCompetence), nullptr, P(AutCompetence.ValiderPalier), nullptr),
    DROITS("IServiceInfosBrevetEleve", "ModifierNiveauDAcquisitionSocle", G(ValiderPalierCompetence), nullptr, P(AutCompetence.ValiderPalier), nullptr),
    DROITS("IServiceInfosBrevetEleve", "ModifierNiveauDAcquisitionSocleTableau", G(ValiderPalierCompetence), nullptr, P(AutCompetence.ValiderPalier), nullptr),
    DROITS("IServiceJeuCoefficient", nullptr, G(ModifParametrageBulletin), nullptr, P(ModifCoefGeneral), nullptr),
    DROITS("IServiceMaquetteReleve", nullptr, G(ModifParametrageBulletin), nullptr, P(AutProfPrincipal.ModifierMaquetteReleve), nullptr),
    DROITS("IServiceMention", nullptr, G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceModeleOrientation", nullptr),
    MODIFICATION("IServiceNature", nullptr),
    DROITS("IServiceNiveauDAcquisition", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServiceNoteDEleve", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),
    MODIFICATION("IServiceOrientation", nullptr),
    DROITS("IServiceOrientationEleve", nullptr, G(SaisieOrientation), nullptr, P(AutProfPrincipal.SaisieOrientation), nullptr),
    DROITS("IServicePalier", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServicePilierDeCompetence", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServiceRelationClassePilierDeCompetence", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServiceRelationDevoirService", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceRelationEleveCompetence", nullptr, G(AccesCompetenceValidation), nullptr, P(AutCompetence.ValiderItems), N(AutCompetence.ValiderItems)),
    DROITS("IServiceRelationEleveElementPilier", nullptr, G(AccesCompetenceValidation), nullptr, P(AutCompetence.ValiderCompetences), N(AutCompetence.ValiderCompetences)),
    DROITS("IServiceRelationEleveJeuCoefficient", nullptr, G(ModifParametrageBulletin), nullptr, P(ModifCoefGeneral), nullptr),
    DROITS("IServiceRelationElevePilierDeCompetence", nullptr, G(AccesCompetenceValidation), nullptr, P(AutCompetence.ValiderCompetences), N(AutCompetence.ValiderCompetences)),
    DROITS("IServiceRelationEleveService", nullptr, G(SaisieDeNotes), nullptr, P(SaisieNotes), nullptr),
    DROITS("IServiceRelationEleveSousItem", nullptr, G(AccesCompetenceValidation), nullptr, P(AutCompetence.ValiderItems), N(AutCompetence.ValiderItems)),
    DROITS("IServiceRelationEvaluationEleve", nullptr, G(AccesCompetenceSaisieEvaluation), nullptr, P(AutCompetence.SaisirEvaluations), N(AutCompetence.SaisirEvaluations)),
    DROITS("IServiceRelationEvaluationSousItem", nullptr, G(AccesCompetenceSaisieEvaluation), nullptr, P(AutCompetence.SaisirEvaluations), N(AutCompetence.SaisirEvaluations)),
    MODIFICATION("IServiceRelationExamenScolaireMetaMatiere", nullptr),
    MODIFICATION("IServiceRelationFamille", nullptr),
    DROITS("IServiceRelationNiveauPeriodeNotation", nullptr, G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceRelationOrientationEtablissement", nullptr),
    MODIFICATION("IServiceRelationOrientationNiveau", nullptr),
    DROITS("IServiceRelationPalierPilierDeCompetence", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    DROITS("IServiceRelationPeriodeNotationEleve", nullptr, G(SaisieAppGeneraleBulletin), nullptr, P(AutProfPrincipal.SaisieAppGenerale), nullptr),
    DROITS("IServiceRelationPeriodeNotationService", nullptr, G(SaisieService), nullptr, P(ModifierFicheService), nullptr),
    MODIFICATION("IServiceSessionConseil", nullptr),
    MODIFICATION("IServiceSousFamille", nullptr),
    DROITS("IServiceSousItem", nullptr, G(AccesCompetenceEditionGrille), nullptr, P(AutCompetence.ModifierGrille), nullptr),
    MODIFICATION("IServiceSpecialite", nullptr),
    DROITS("IServiceCommunication", nullptr, G(ModifSuiviAdministratif), nullptr, P(CreerDossierVieScolaire), nullptr),
    MODIFICATION("IServiceCorrespondance", nullptr),
    MODIFICATION("IServiceCorrespondanceENT", nullptr),
    ADMINISTRATION("IServiceDozeZodUtilisateur", nullptr),
    DROITS("IServiceEntete", nullptr, G(SaisieModeleEnTete), nullptr, nullptr, nullptr),
    DROITS("IServiceEnteteCP", nullptr, G(SaisieModeleEnTete), nullptr, nullptr, nullptr),
    ADMINISTRATION("IServiceGestionExportDonneesVersENT", nullptr),
    ADMINISTRATION("IServiceGestionImportation", nullptr),
    DROITS("IServiceInternetAliment", nullptr, G(SaisieMenus), nullptr, nullptr, nullptr),
    DROITS("IServiceInternetEnumere", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceInternetEvenement", nullptr, G(SaisieAgenda), nullptr, P(SaisieAgenda), N(AutVieEtablissement.AutoriserSaisieAgendas)),
    DROITS("IServiceInternetInfosDiverses", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceInternetListeReponse", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceInternetRelationActualiteDocJointEtablissement", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceInternetRelationActualitePublic", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceInternetRelationEvenementDocJointEtablissement", nullptr, G(SaisieAgenda), nullptr, P(SaisieAgenda), N(AutVieEtablissement.AutoriserSaisieAgendas)),
    DROITS("IServiceInternetRelationEvenementPublic", nullptr, G(SaisieAgenda), nullptr, P(SaisieAgenda), N(AutVieEtablissement.AutoriserSaisieAgendas)),
    DROITS("IServiceInternetRelationRepasAliment", nullptr, G(SaisieMenus), nullptr, nullptr, nullptr),
    DROITS("IServiceInternetRepas", nullptr, G(SaisieMenus), nullptr, nullptr, nullptr),
    DROITS("IServiceInternetReponseQuest", nullptr, G(SaisieActualites), nullptr, P(AutNet.SaisirActualites), N(AutVieEtablissement.SaisirActualites)),
    DROITS("IServiceLettreEnvoyeeCP", nullptr, G(AccesPublipostageEleveDivers), nullptr, nullptr, N(AutAbsence.AutoriserEnvoi_Courrier)),
    DROITS("IServiceMailType", nullptr, G(AccesEditionLettreType), nullptr, nullptr, nullptr),
    DROITS("IServiceMailTypeCP", nullptr, G(AccesEditionLettreType), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceMedia", nullptr),
    MODIFICATION("IServiceParametresAbsence", nullptr),
    MODIFICATION("IServiceParametresAnnee", nullptr),
    MODIFICATION("IServiceParametresBrevet", nullptr),
    MODIFICATION("IServiceParametresCalculateur", nullptr),
    MODIFICATION("IServiceParametresContact", nullptr),
    MODIFICATION("IServiceParametresDEP", nullptr),
    MODIFICATION("IServiceParametresExportNotanet", nullptr),
    MODIFICATION("IServiceParametresGEP", nullptr),
    MODIFICATION("IServiceParametresGrille", nullptr),
    MODIFICATION("IServiceParametresImportKrt", nullptr),
    MODIFICATION("IServiceParametresImpression", nullptr),
    DROITS("IServiceParametresImpression", "ModifierParamImpBulletin", G(ModifParametrageBulletin), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceParametresLibelle", nullptr),
    MODIFICATION("IServiceParametresNotation", nullptr),
    MODIFICATION("IServiceParametresPrevisionnel", nullptr),
    MODIFICATION("IServiceParametresPropriete", nullptr),
    MODIFICATION("IServiceParametresRessources", nullptr),
    MODIFICATION("IServiceParametresStatistiques", nullptr),
    ADMINISTRATION("IServiceParametresTachesAuto", nullptr),
    DROITS("IServicePublication", nullptr, G(ActivationServeurVeltracNet), nullptr, nullptr, nullptr),
    DROITS("IServicePublicationSurInternet", nullptr, G(ActivationServeurVeltracNet), nullptr, nullptr, nullptr),
    DROITS("IServiceCategorieCahierDeTexte", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceContenuDeCours", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceDispense", nullptr, nullptr, nullptr, nullptr, N(AutAbsence.AutoriserSaisie_Dispense)),
    DROITS("IServiceElementDossier", nullptr, G(ModifSuiviAdministratif), nullptr, P(ModifierDossierVieScolaire), nullptr),
    DROITS("IServiceElementDossier", "CreerSurModele", G(ModifSuiviAdministratif), nullptr, P(CreerDossierVieScolaire), nullptr),
    MODIFICATION("IServiceInfosDemandeRemplacement", nullptr),
    MODIFICATION("IServiceParametresConfiguration", nullptr),
    DROITS("IServiceRelationCahierDeTexteElement", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceRelationDocumentJointTAF", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceRelationRessourceEleve", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationRessourceEleveDor", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceSanction", nullptr, G(SaisieSanction), nullptr, P(AutSanction.SaisieSanctions), nullptr),
    DROITS("IServiceAbsenceEleve", nullptr, G(SaisieAbsence), nullptr, P(AutAbsence.AutoriserSaisie), N(AutAbsence.AutoriserSaisie_Absence)),
    DROITS("IServiceAbsenceFormatGEP", nullptr, G(SaisieAbsence), nullptr, nullptr, N(AutAbsence.AutoriserSaisie_Absence)),
    DROITS("IServiceAbsenceInternat", nullptr, G(SaisieAbsence), nullptr, nullptr, N(AutAbsence.AutoriserSaisie_AbsenceInternat)),
    DROITS("IServiceAbsenceRepas", nullptr, G(AccesSaisieAbsenceRepas), nullptr, nullptr, N(AutAbsence.AutoriserSaisie_AbsenceRepas)),
    MODIFICATION("IServiceAbsenceRessource", nullptr),
    DROITS("IServiceActeMedical", nullptr, G(AccesDossierEleveInfirmerie), nullptr, nullptr, nullptr),
    DROITS("IServiceActeurDossier", nullptr, G(ModifSuiviAdministratif), nullptr, nullptr, nullptr),
    DROITS("IServiceControleDemiPension", nullptr, G(AccesSaisieAbsenceRepas), nullptr, P(AutAbsence.SaisieAbsenceDemiPension), N(AutAbsence.AutoriserSaisieAbsencesDemiPension)),
    DROITS("IServiceControleDemiPension", "ModifierNombreRepasAPreparerDemiPension", G(AccesSaisieAbsenceRepas), nullptr, nullptr, N(AutAbsence.AutoriserSaisieDecompteRepasAPreparer)),
    DROITS("IServiceControleDemiPension", "ModifierNombreRepasAPreparerSupDemiPension", G(AccesSaisieAbsenceRepas), nullptr, nullptr, N(AutAbsence.AutoriserSaisieDecompteRepasAPreparer)),
    DROITS("IServiceControleDemiPension", "GererSurModificationGenreAbsenceRepasALaDate", G(AccesSaisieAbsenceRepas), nullptr, nullptr, N(AutAbsence.AutoriserSaisie_AbsenceRepas)),
    MODIFICATION("IServiceDisponibiliteRencontre", nullptr),
    DROITS("IServiceDomaineProfessionnel", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    DROITS("IServiceDossier", nullptr, G(ModifSuiviAdministratif), nullptr, P(ModifierDossierVieScolaire), nullptr),
    DROITS("IServiceDossier", "CreerPourElementDeGenre", G(ModifSuiviAdministratif), nullptr, P(CreerDossierVieScolaire), nullptr),
    DROITS("IServiceDossier", "CreerSurModele", G(ModifSuiviAdministratif), nullptr, P(CreerDossierVieScolaire), nullptr),
    DROITS("IServiceFonctionEntreprise", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    DROITS("IServiceLieuDossier", nullptr, G(ModifSuiviAdministratif), nullptr, nullptr, nullptr),
    DROITS("IServiceMetier", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    DROITS("IServiceMotifAbsenceEleve", nullptr, G(ModifMotifAbsenceRetard), nullptr, nullptr, N(AutAbsence.ModifierMotifs_Absence)),
    DROITS("IServiceMotifAbsenceRessource", nullptr, G(ModifMotifAbsenceRetard), nullptr, nullptr, N(AutAbsence.ModifierMotifs_Absence)),
    DROITS("IServiceMotifRetard", nullptr, G(ModifMotifAbsenceRetard), nullptr, nullptr, N(AutAbsence.ModifierMotifs_Absence)),
    MODIFICATION("IServiceNaturePunition", nullptr),
    MODIFICATION("IServiceNatureSanction", nullptr),
    DROITS("IServiceObjetDossier", nullptr, G(ModifSuiviAdministratif), nullptr, nullptr, nullptr),
    DROITS("IServiceObjetDossier", "Creer", G(ModifSuiviAdministratif), nullptr, P(CreerMotifDossierVieScolaire), nullptr),
    DROITS("IServiceOffreDeStage", nullptr, G(AccesSaisieOffreDeStage), nullptr, P(AutStage.SaisieOffreDeStage), nullptr),
    DROITS("IServicePassageInfirmerie", nullptr, G(AccesDossierEleveInfirmerie), nullptr, nullptr, nullptr),
    DROITS("IServiceProgrammationPunition", nullptr, G(SaisiePunition), nullptr, P(AutPunition.SaisiePunitions), nullptr),
    DROITS("IServicePunition", nullptr, G(SaisiePunition), nullptr, P(AutPunition.SaisiePunitions), nullptr),
    MODIFICATION("IServiceRelationAbsenceRessourceProf", nullptr),
    MODIFICATION("IServiceRelationClasseSessionRencontre", nullptr),
    DROITS("IServiceRelationEntrepriseMetier", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    MODIFICATION("IServiceRelationRencontreMatiere", nullptr),
    MODIFICATION("IServiceRelationRencontreResponsable", nullptr),
    DROITS("IServiceRelationSessionDeStageRessource", nullptr, G(AccesSaisieSessionStage), nullptr, P(AutStage.SaisieSession), nullptr),
    MODIFICATION("IServiceRelationSessionRencontreProfSalle", nullptr),
    DROITS("IServiceRelationStageMaitreDeStage", nullptr, G(AccesSaisieStage), nullptr, P(AutStage.SaisieStage), nullptr),
    DROITS("IServiceRelationStageProfesseur", nullptr, G(AccesSaisieStage), nullptr, P(AutStage.SaisieStage), nullptr),
    DROITS("IServiceRelationTravailAFaireEleve", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    MODIFICATION("IServiceRencontre", nullptr),
    DROITS("IServiceReportPunition", nullptr, G(SaisiePunition), nullptr, P(AutPunition.SaisiePunitions), nullptr),
    DROITS("IServiceRetard", nullptr, G(SaisieAbsence), nullptr, P(AutAbsence.AutoriserSaisie), N(AutAbsence.AutoriserSaisie_Absence)),
    DROITS("IServiceSMSEnvoye", nullptr, G(AccesSMSEleveDivers), nullptr, nullptr, N(AutAbsence.AutoriserEnvoi_SMS)),
    DROITS("IServiceSMSType", nullptr, G(AccesEditionLettreType), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceSecteurDActivite", nullptr),
    MODIFICATION("IServiceSequenceAbsence", nullptr),
    DROITS("IServiceSessionDeStage", nullptr, G(AccesSaisieSessionStage), nullptr, P(AutStage.SaisieSession), nullptr),
    MODIFICATION("IServiceSessionRencontre", nullptr),
    DROITS("IServiceStage", nullptr, G(AccesSaisieStage), nullptr, P(AutStage.SaisieStage), nullptr),
    DROITS("IServiceStage", "ModifierSignatureConvention", G(AccesSaisieStage), nullptr, P(AutStage.ModifierConvention), nullptr),
    MODIFICATION("IServiceStatsPageInternet", nullptr),
    MODIFICATION("IServiceStatsUtilisateurInternet", nullptr),
    DROITS("IServiceSuiviAbsenceRetard", nullptr, G(SaisieAbsence), nullptr, nullptr, N(AutAbsence.AutoriserSaisie_Suivi)),
    DROITS("IServiceSuiviStage", nullptr, G(AccesSaisieStage), nullptr, P(AutStage.SaisieSuivi), nullptr),
    DROITS("IServiceSujetDeStage", nullptr, G(AccesSaisieOffreDeStage), nullptr, P(AutStage.SaisieOffreDeStage), nullptr),
    DROITS("IServiceSymptomeMedical", nullptr, G(AccesDossierEleveInfirmerie), nullptr, nullptr, nullptr),
    DROITS("IServiceTypeDeStage", nullptr, G(AccesSaisieSessionStage), nullptr, P(AutStage.SaisieSession), nullptr),
    MODIFICATION("IServiceViolation", nullptr),
    MODIFICATION("IServiceVisaCahierDeTexte", nullptr),
    ADMINISTRATION("IServiceAuthentifiant", nullptr),
    DROITS("IServiceAutorisationPersonnel", nullptr, G(ModifProfilPersonnel), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceCivilite", nullptr),
    MODIFICATION("IServiceCompagnieAssurance", nullptr),
    MODIFICATION("IServiceCoordonnees", nullptr),
    ADMINISTRATION("IServiceCopieGroupeUtilisateur", nullptr),
    ADMINISTRATION("IServiceCopieUtilisateur", nullptr),
    MODIFICATION("IServiceDepartement", nullptr),
    MODIFICATION("IServiceDiscipline", nullptr),
    DROITS("IServiceDossierMedical", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceEleve", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    ADMINISTRATION("IServiceEleve", "SupprimerTous"),
    DROITS("IServiceEleve", "ModifierLogin", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "ModifierLoginENT", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "ModifierLoginCAS", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "ModifierMotDePasse", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "AffecterAuthentifiantInitialDeGenre", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "ModifierLoginENTTableau", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEleve", "SupprimerLoginCASTableau", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceEntreprise", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    MODIFICATION("IServiceEtablissement", nullptr),
    MODIFICATION("IServiceFonctionProf", nullptr),
    MODIFICATION("IServiceGrade", nullptr),
    MODIFICATION("IServiceInfoMedicale", nullptr),
    MODIFICATION("IServiceLienParente", nullptr),
    MODIFICATION("IServiceModaliteAffectation", nullptr),
    MODIFICATION("IServiceMotifDeSortie", nullptr),
    MODIFICATION("IServiceNatureSupport", nullptr),
    MODIFICATION("IServicePays", nullptr),
    MODIFICATION("IServicePoleDisciplinaire", nullptr),
    ADMINISTRATION("IServicePrecisionDroit", nullptr),
    DROITS("IServiceProfesseur", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    ADMINISTRATION("IServiceProfesseur", "SupprimerTous"),
    DROITS("IServiceProfesseur", "ModifierAutorisation", G(ModifProfilProfesseur), nullptr, nullptr, nullptr),
    DROITS("IServiceProfesseur", "ModifierAutorisationTableau", G(ModifProfilProfesseur), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceProfession", nullptr),
    MODIFICATION("IServiceProvenance", nullptr),
    MODIFICATION("IServiceRegimeEleve", nullptr),
    MODIFICATION("IServiceRegimeSortie", nullptr),
    DROITS("IServiceRelationDossierInfoMedical", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceRelationEleveResponsable", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    MODIFICATION("IServiceRelationEtablissementLV1", nullptr),
    DROITS("IServiceRelationProfAHE", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationProfMatiere", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationProfNiveau", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationProfPoleDisciplinaire", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    MODIFICATION("IServiceRelationProfessionSituation", nullptr),
    DROITS("IServiceRelationProfsIncompatibles", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationProgressionProfesseur", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceRelationRemplacantMatiere", nullptr, G(ModifFicheProfesseur), nullptr, P(ModifierFicheProf), nullptr),
    DROITS("IServiceResponsable", nullptr, G(ModifFicheEleve), nullptr, nullptr, nullptr),
    DROITS("IServiceResponsable", "CreerAvecInfosComplet", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierLogin", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierLoginSelonModeTableau", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierMotDePasse", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierMotDePasseAleatoireTableau", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierLoginENT", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierLoginCAS", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "AffecterAuthentifiantInitialDeGenre", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "AffecterAuthentifiantParDefaut", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "AffecterAuthentifiantENTParDefaut", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "AffecterAuthentifiantCASParDefaut", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierAuthentifiant", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierAuthentifiantENT", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierAuthentifiantCAS", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    DROITS("IServiceResponsable", "ModifierLoginENTTableau", G(ModifLoginMDPEleve), G(ModifFicheEleve), nullptr, nullptr),
    MODIFICATION("IServiceResponsableGEP", nullptr),
    DROITS("IServiceSiegeSocial", nullptr, G(AccesSaisieEntrepriseStage), nullptr, P(AutStage.SaisieEntreprise), nullptr),
    MODIFICATION("IServiceSituation", nullptr),
    MODIFICATION("IServiceStatutEleve", nullptr),
    MODIFICATION("IServiceVille", nullptr),
    MODIFICATION("IServiceAlignementMatierePrevisionnel", nullptr),
    MODIFICATION("IServiceAlignementPrevisionnel", nullptr),
    MODIFICATION("IServiceCoursDirect", nullptr),
    MODIFICATION("IServiceCoursPrevisionnel", nullptr),
    MODIFICATION("IServiceCours_DirectBasNiveau", nullptr),
    ADMINISTRATION("IServiceInformationBase", nullptr),
    MODIFICATION("IServiceMEF", nullptr),
    MODIFICATION("IServiceModalite", nullptr),
    MODIFICATION("IServiceModaliteService", nullptr),
    MODIFICATION("IServiceNiveau", nullptr),
    MODIFICATION("IServicePonderation", nullptr),
    MODIFICATION("IServiceRelationClasseMEF", nullptr),
    MODIFICATION("IServiceRelationGroupeComposante", nullptr),
    MODIFICATION("IServiceRelationNiveauMetaMatiere", nullptr),
    MODIFICATION("IServiceRelationPartiesDeClasse", nullptr),
    MODIFICATION("IServiceRelationSalles", nullptr),
    MODIFICATION("IServiceRelationServicePrevisionnelMatiereMEF", nullptr),
    MODIFICATION("IServiceRelationServicesPrevisionnels", nullptr),
    MODIFICATION("IServiceRessourceCoursDirect", nullptr),
    MODIFICATION("IServiceSaisiePrecision", nullptr),
    MODIFICATION("IServiceSalle", nullptr),
    MODIFICATION("IServiceSalleGEP", nullptr),
    MODIFICATION("IServiceSequence", nullptr),
    MODIFICATION("IServiceSequenceGrille", nullptr),
    DROITS("IServiceService", nullptr, G(SaisieService), nullptr, P(ModifierFicheService), nullptr),
    DROITS("IServiceService", "CreerSousService", G(SaisieService), nullptr, P(CreationSousService), nullptr),
    DROITS("IServiceService", "ModifierCoefficientGeneral", G(SaisieService), nullptr, P(ModifCoefGeneral), nullptr),
    DROITS("IServiceService", "ModifierCoefficientGeneralTableau", G(SaisieService), nullptr, P(ModifCoefGeneral), nullptr),
    DROITS("IServiceService", "AffecterCoefficientGeneral", G(SaisieService), nullptr, P(ModifCoefGeneral), nullptr),
    MODIFICATION("IServiceSite", nullptr),
    MODIFICATION("IServiceSousMatiere", nullptr),
    MODIFICATION("IServiceStatut", nullptr),
    MODIFICATION("IServiceSurMatiere", nullptr),
    MODIFICATION("IServiceTrajetSite", nullptr),
    MODIFICATION("IServiceZone", nullptr),
    MODIFICATION("IServiceAlternance", nullptr),
    MODIFICATION("IServiceAlternanceGEP", nullptr),
    MODIFICATION("IServiceAnnulationCoursDirect", nullptr),
    MODIFICATION("IServiceCalendrier", nullptr),
    MODIFICATION("IServiceContrainteMatiereClasse", nullptr),
    MODIFICATION("IServiceDisponibilite", nullptr),
    DROITS("IServiceDossierProgression", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    LECTURE("IServiceDossierProgression", "ListeMatieres"),
    LECTURE("IServiceDossierProgression", "ListeNiveaux"),
    MODIFICATION("IServiceEtiquetteCours", nullptr),
    MODIFICATION("IServiceJourFerie", nullptr),
    MODIFICATION("IServiceLibelleCours", nullptr),
    DROITS("IServiceModeleTravailAFaire", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    MODIFICATION("IServiceModificationRessource", nullptr),
    MODIFICATION("IServicePeriodeCalendrier", nullptr),
    MODIFICATION("IServicePrefsOptim", nullptr),
    MODIFICATION("IServicePrioriteRessourceGroupeDeSalles", nullptr),
    DROITS("IServiceProgression", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    MODIFICATION("IServiceRelationAlternancePeriodeCalendrierCalendrier", nullptr),
    MODIFICATION("IServiceRelationAssouplissementMatiereRessource", nullptr),
    MODIFICATION("IServiceRelationCoursEtiquette", nullptr),
    MODIFICATION("IServiceRelationCoursSubstitut", nullptr),
    DROITS("IServiceRelationDossierProgression", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceRelationDossierProgressionElement", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    DROITS("IServiceTravailAFaire", nullptr, G(SaisieCahierDeTexte), nullptr, P(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
  };
#undef LECTURE
#undef MODIFICATION
#undef ADMINISTRATION
#undef DROITS
#undef G
#undef P
#undef N
  return LDroits;
}

}  // namespace qv::essai
