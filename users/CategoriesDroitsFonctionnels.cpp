// The rights of the 31 categories of functional rights, one table per category, and the
// category classes built on them.
#include "users/VltDroitFonctionnelData.h"

#include "core/base/Chaines.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/Type_AffCategorieAutorisations.h"
#include "users/TableUTI_GroupeUtilisateurs.h"

namespace qv {

namespace {

// One row per right: key, level, field, label. The label is a resource string keyed by the
// right's key (a key shared by two categories has the same label in both).
#define QV_DROIT_(Cle, Niveau, Booleen, Nombre, Remarque, Libelle, Suite) \
  TypeLigneDroitFonctionnel { u"" #Cle, {"SDroit_" #Cle, Libelle}, Suite, Niveau, Booleen, Nombre, TypeRemarqueDroit::Remarque }
// A yes/no right: the field goes into the boolean pointer and the number pointer stays null. The
// key is turned into text, so renaming it changes both the name used for lookups and the resource
// identifier. The parentheses around the empty suffix are required, because the preprocessor would
// otherwise split it at its comma and pass one argument too many.
#define D(Cle, Niveau, Champ, Libelle) \
  QV_DROIT_(Cle, Niveau, &TypeDroitsFonctionnels::Champ, nullptr, Aucune, Libelle, (TResourceString{"", nullptr}))
// The right is still registered by Init and its value still copied both ways; it is only declared
// not visible.
#define D_CACHE(Cle, Niveau, Champ, Libelle) \
  QV_DROIT_(Cle, Niveau, &TypeDroitsFonctionnels::Champ, nullptr, Cache, Libelle, (TResourceString{"", nullptr}))
// Init makes such a right visible only when the selected group is the infirmary group.
#define D_VISIBLE_INF(Cle, Niveau, Champ, Libelle) \
  QV_DROIT_(Cle, Niveau, &TypeDroitsFonctionnels::Champ, nullptr, VisibleInfirmerie, Libelle, (TResourceString{"", nullptr}))
// The right stays visible for every group; the mark is read by
// TEleveDroitsFonctionnels::EstDroitVerrouille, which reports it locked for the infirmary group.
#define D_VERROU_INF(Cle, Niveau, Champ, Libelle) \
  QV_DROIT_(Cle, Niveau, &TypeDroitsFonctionnels::Champ, nullptr, VerrouilleInfirmerie, Libelle, (TResourceString{"", nullptr}))
// A right whose value is a count: the field goes into the number pointer and the boolean one is
// null. Code that reads a row tests FNombre first, so exactly one of the two pointers must be set.
#define D_SEMAINES(Cle, Niveau, Champ, Libelle) \
  QV_DROIT_(Cle, Niveau, nullptr, &TypeDroitsFonctionnels::Champ, Aucune, Libelle, (TResourceString{"", nullptr}))
// A label in two parts, each with its own resource. Init joins them with a space, which gives for
// example "Autoriser l'envoi d'Email aux élèves".
#define D_SUITE(Cle, Niveau, Champ, Libelle, Suite) \
  QV_DROIT_(Cle, Niveau, &TypeDroitsFonctionnels::Champ, nullptr, Aucune, Libelle, (TResourceString{"SDroitSuite_" #Cle, Suite}))

// The order of the rows carries the hierarchy. Everything from AccesFicheEleve to
// AccesDossierEleveSanction hangs from AccesDossierEleve, and a level 2 row added at the end would
// hang from EnvoiEMailResponsable instead. The hidden AccesAbsenceNONVS writes SaisieAbsence, the
// same field as the SaisieAbsence right of the absences table. This table also serves the
// infirmary category.
const TypeLigneDroitFonctionnel LDroitsEleve[] = {
    D_VERROU_INF(AccesDossierEleve, 1, AccesDossierEleve, u"Accès aux dossiers élèves"),
    D(AccesFicheEleve, 2, AccesFicheEleve, u"Identité et responsables des élèves"),
    D(ModifFicheEleve, 3, ModifFicheEleve, u"Permettre la création et la modification"),
    D(ModifLoginMDPEleve, 4, ModifLoginMDPEleve, u"Modifier les identifiants et mots de passe"),
    D(AccesPhotoEleve, 2, AccesPhotoEleve, u"Photo des élèves"),
    D(ModifPhotoEleve, 3, ModifPhotoEleve, u"Permettre la modification"),
    D(AccesDossierEleveStage, 2, AccesDossierEleveStage, u"Fiche stage"),
    D(ModifEleveStage, 3, AccesDossierModifierEleveStage, u"Permettre la modification"),
    D(AccesDossierEleveEmploiDuTemps, 2, AccesDossierEleveEmploiDuTemps, u"Emploi du temps"),
    D(AccesDossierEleveNotes, 2, AccesDossierEleveReleveDeNote, u"Relevé de notes"),
    D(AccesDossierEleveCompetences, 2, AccesDossierEleveCompetence, u"Compétences"),
    D(AccesDossierEleveB2I, 2, AccesDossierEleveB2I, u"B2I"),
    D(AccesDossierEleveBulletin, 2, AccesDossierEleveBulletin, u"Bulletin"),
    D(AccesDossierEleveSuiviPluriannuel, 2, AccesDossierEleveSuiviPluriannuel, u"Suivi pluriannuel"),
    D(AccesDossierEleveBrevet, 2, AccesDossierEleveBrevet, u"Fiche Brevet"),
    D(AccesDossierEleveOrientation, 2, AccesDossierEleveOrientation, u"Orientation"),
    D_VERROU_INF(AccesDossierEleveInfirmerie, 2, AccesDossierEleveInfirmerie, u"Santé"),
    D_VISIBLE_INF(AccesDossierEleveDispense, 2, AccesDossierEleveDispense, u"Dispense"),
    D(AccesSuiviAdministratif, 2, AccesSuiviAdministratif, u"Dossiers de la vie scolaire"),
    D(ModifSuiviAdministratif, 3, ModifSuiviAdministratif, u"Permettre la modification"),
    D(AccesDossierEleveAbsence, 2, AccesDossierEleveAbsenceRetard, u"Absences et retards"),
    D_CACHE(AccesAbsenceNONVS, 2, SaisieAbsence, u"Saisie d'absences et retards"),
    D(AccesDossierEleveSanction, 2, AccesDossierElevePunitionSanction, u"Sanctions et punitions"),
    D(PublipostageEleveDivers, 1, AccesPublipostageEleveDivers, u"Envoi de courriers aux responsables"),
    D(EnvoiSMSEleveDivers, 1, AccesSMSEleveDivers, u"Envoi de SMS aux responsables"),
    D_SUITE(EnvoiEMailEleve, 1, EnvoiEMailEleveAutorise, u"Autoriser l'envoi d'Email", u"aux élèves"),
    D_SUITE(EnvoiEMailResponsable, 1, EnvoiEMailResponsableAutorise, u"Autoriser l'envoi d'Email",
            u"aux responsables"),
};

// Only ModifFicheProfesseur depends on another right here. The key EnvoiEMail also exists in the
// staff table, but with a different field: lookups stay inside one category, so a key needs to be
// unique only there.
const TypeLigneDroitFonctionnel LDroitsProfesseur[] = {
    D(AccesFicheProfesseur, 1, AccesFicheProfesseur, u"Accès aux fiches des professeurs"),
    D(ModifFicheProfesseur, 2, ModifFicheProfesseur, u"Permettre la création et la modification"),
    D(ModifProfilProfesseur, 1, ModifProfilProfesseur, u"Modification des profils des professeurs"),
    D(PublipostageProfesseurDivers, 1, AccesPublipostageProfesseurDivers, u"Publipostage de courriers aux professeurs"),
    D(EnvoiSMSProfesseurDivers, 1, AccesSMSProfesseurDivers, u"Envoi de SMS aux professeurs"),
    D(AccesAbsenceProfesseur, 1, AccesAbsenceProfesseur, u"Accès aux absences des professeurs"),
    D(AccesEmploiDuTempsProfesseur, 1, AccesEmploiDuTempsProfesseur, u"Accès à l'emploi du temps des professeurs"),
    D(EnvoiEMail, 1, EnvoiEMailProfAutorise, u"Autoriser l'envoi d'Email"),
};

// ModifListePersonnel depends on AccesListePersonnel; ModifProfilPersonnel returns to level 1 and
// therefore stands alone. EnvoiEMail writes EnvoiEMailPersoAutorise here, not the teachers' field.
const TypeLigneDroitFonctionnel LDroitsPersonnel[] = {
    D(AccesListePersonnel, 1, AccesListePersonnel, u"Autoriser l'accès à la liste du personnel de l'établissement"),
    D(ModifListePersonnel, 2, ModifListePersonnel, u"Permettre la création et la modification"),
    D(ModifProfilPersonnel, 1, ModifProfilPersonnel, u"Modification des profils du personnel"),
    D(PublipostagePersonnelDivers, 1, AccesPublipostagePersonnelDivers, u"Autoriser le publipostage de courriers au personnel"),
    D(SMSPersonnel, 1, AccesSMSPersonnelDivers, u"Autoriser l'envoi de SMS au personnel"),
    D(EnvoiEMail, 1, EnvoiEMailPersoAutorise, u"Autoriser l'envoi d'Email"),
};

// SaisieService is listed as the one dependant of AccesService. The consultation table further
// down offers the same AccesService field under another key.
const TypeLigneDroitFonctionnel LDroitsService[] = {
    D(AccesService, 1, AccesService, u"Accès aux services"),
    D(SaisieService, 2, SaisieService, u"Permettre la saisie des services"),
};

// The two level 2 rows are siblings. For the third row the search upwards meets
// SaisieCahierDeTexte, skips it because its level is 2 and not 1, and stops at AccesCahierDeTexte.
const TypeLigneDroitFonctionnel LDroitsCahierDeTexte[] = {
    D(AccesCahierDeTexte, 1, AccesCahierDeTexte, u"Accès aux cahiers de textes"),
    D(SaisieCahierDeTexte, 2, SaisieCahierDeTexte, u"Permettre la saisie"),
    D(AccesRecapCahierDeTexte, 2, AccesRecapCahierDeTexte, u"Accès aux récapitulatifs"),
};

// ImpressionReleve hangs from AccesReleve, the nearest level 2 row above it, and not from
// SaisieDeNotes. Key and field names may differ, as with ModifFichesBrevets and ModifFicheBrevet:
// the compiler checks the field, but nothing checks that a key used elsewhere matches this one.
const TypeLigneDroitFonctionnel LDroitsNote[] = {
    D(AccesNoteResultat, 1, AccesNoteResultat, u"Accès aux notes et aux résultats par classe"),
    D(SaisieDeNotes, 2, SaisieDeNotes, u"Permettre la saisie de notes"),
    D(AccesReleve, 2, AccesReleve, u"Consultation des relevés de notes"),
    D(ImpressionReleve, 3, ImpressionReleve, u"Permettre l'impression des relevés"),
    D(AccesBilanAnnuel, 1, AccesBilanAnnuel, u"Accès au bilan annuel et au livret scolaire"),
    D(SaisieAppAnnuelle, 2, SaisieAppAnnuelle, u"Permettre la saisie des appréciations annuelles"),
    D(ModifSimulation, 1, ModifSimulation, u"Permettre la création de simulations"),
    D(AccesSuiviPluriannuel, 1, AccesSuiviPluriAnnuel, u"Accès au suivi pluriannuel"),
    D(AccesFicheBrevet, 1, AccesFicheBrevet, u"Accès aux fiches brevet"),
    D(ImpressionFicheBrevet, 2, ImpressionFicheBrevet, u"Permettre l'impression des fiches brevet"),
    D(ModifFichesBrevets, 2, ModifFicheBrevet, u"Permettre la modification des fiches brevet"),
};

// ValidationCompetence and ImpressionFiche both depend on ConsulterFicheCompetence. Moving either
// one below AccesBilanCompetence would silently make it a dependant of that right.
const TypeLigneDroitFonctionnel LDroitsCompetence[] = {
    D(AccesCompetence, 1, AccesCompetence, u"Accès aux Compétences"),
    D(EditionGrilleCompetence, 2, AccesCompetenceEditionGrille, u"Permettre l'édition des grilles de compétences"),
    D(SaisieEvaluationCompetence, 2, AccesCompetenceSaisieEvaluation, u"Permettre la saisie d'évaluations"),
    D(ConsulterFicheCompetence, 2, AccesCompetenceConsulterFiche, u"Consulter les fiches récapitulatives des compétences"),
    D(ValidationCompetence, 3, AccesCompetenceValidation, u"Permettre la validation des compétences"),
    D(ImpressionFiche, 3, AccesCompetenceImpressionFiche, u"Permettre l'impression des fiches"),
    D(AccesBilanCompetence, 2, AccesBilanParClasseCompetence, u"Accès aux bilans par classe"),
    D(AccesRecapitulatifComptence, 2, AccesRecapitulatifCompetence, u"Accès aux récapitulatifs"),
    D(AccesLivretPersonnelCompetence, 2, AccesLivretPersonnelCompetence, u"Accès aux livrets personnels de compétences"),
    D(ValidationPalierCompetence, 2, ValiderPalierCompetence, u"Valider les paliers de compétences"),
    D(AccesStatistiqueCompetence, 2, AccesStatistiqueCompetence, u"Accès aux statistiques"),
};

// Apart from AccesCompetenceEvaluationConsult, these rows write the same fields as the table
// above. The keys differ by their suffix, so each category registers its own rights although the
// stored values are common.
const TypeLigneDroitFonctionnel LDroitsCompetenceConsult[] = {
    D(AccesCompetenceConsult, 1, AccesCompetence, u"Accès aux Compétences"),
    D(AccesEvaluationCompetenceConsult, 2, AccesCompetenceEvaluationConsult, u"Permettre l'accès aux évaluations"),
    D(ConsulterFicheCompetenceConsult, 2, AccesCompetenceConsulterFiche, u"Consulter les fiches récapitulatives des compétences"),
    D(ImpressionFicheConsult, 3, AccesCompetenceImpressionFiche, u"Permettre l'impression des fiches"),
    D(AccesBilanCompetenceConsult, 2, AccesBilanParClasseCompetence, u"Accès aux bilans par classe"),
    D(AccesRecapitulatifComptenceConsult, 2, AccesRecapitulatifCompetence, u"Accès aux récapitulatifs"),
    D(AccesLivretPersonnelCompetenceConsult, 2, AccesLivretPersonnelCompetence, u"Accès aux livrets personnels de compétences"),
    D(AccesStatistiqueCompetenceConsult, 2, AccesStatistiqueCompetence, u"Accès aux statistiques"),
};

// The three level 2 rows depend on AccesBulletin. ModifParametrageBulletin, placed before it, and
// AutoriseVerifBull, which returns to level 1, have neither parent nor dependants.
const TypeLigneDroitFonctionnel LDroitsBulletin[] = {
    D(ModifParametrageBulletin, 1, ModifParametrageBulletin, u"Paramétrage des bulletins"),
    D(AccesBulletin, 1, AccesBulletinEleve, u"Accès aux bulletins des élèves"),
    D(SaisieAppBull, 2, SaisieAppGeneraleBulletin, u"Permettre la saisie des appréciations générales"),
    D(SaisieAppProf, 2, SaisieAppProfesseur, u"Permettre la saisie des appréciations des professeurs"),
    D(ImpBull, 2, ImpressionBulletin, u"Permettre l'impression des bulletins"),
    D(AutoriseVerifBull, 1, VerificationBulletin, u"Vérification des bulletins"),
};

// All three rows are at level 1, so SaisieOrientation does not depend on AccesOrientation. The
// consultation table differs: there the statistics are at level 2, below the access right.
const TypeLigneDroitFonctionnel LDroitsOrientation[] = {
    D(AccesOrientation, 1, AccesOrientation, u"Accès aux orientations"),
    D(SaisieOrientation, 1, SaisieOrientation, u"Permettre l'affectation des orientations"),
    D(AccesStatOrientation, 1, AccesStatOrientation, u"Permettre la visualisation des statistiques"),
};

// Each field here is specific to class councils. Granting the entry of general comments in this
// category, for instance, leaves SaisieAppGeneraleBulletin of the bulletins category as it was.
const TypeLigneDroitFonctionnel LDroitsConseilDeClasse[] = {
    D(AccesCDCBulletin, 1, AccesConseilDeClasseBulletin, u"Accès aux bulletins des élèves"),
    D(AccesCDCSaisieAppGenBulletin, 2, AccesConseilDeClasseSaisieAppGenBulletin, u"Permettre la saisie des appréciations générales"),
    D(AccesCDCSaisieAppProfesseur, 2, AccesConseilDeClasseSaisieAppProfesseur, u"Permettre la saisie des appréciations des professeurs"),
    D(AccesCDCReleveDeNote, 1, AccesConseilDeClasseReleveDeNote, u"Accès aux relevés de notes"),
    D(AccesCDCFicheCompetence, 1, AccesConseilDeClasseFicheCompetence, u"Accès aux fiches récapitulatives des compétences"),
    D(AccesCDCResultatGraphe, 1, AccesConseilDeClasseResultatGraphe, u"Accès aux graphes de résultats"),
    D(AccesCDCSuiviPluriAnnuel, 1, AccesConseilDeClasseSuiviPluriAnnuel, u"Accès au suivi pluriannuel"),
    D(AccesCDCOrientation, 1, AccesConseilDeClasseOrientation, u"Accès aux orientations"),
    D(AccesCDCSaisieOrientation, 2, AccesConseilDeClasseSaisieOrientation, u"Permettre la saisie des orientations"),
    D(AccesCDCDossierVieScolaire, 1, AccesConseilDeClasseDossierVieScolaire, u"Accès aux dossiers de la vie scolaire"),
    D(AccesCDCSaisieDossierVieScolaire, 2, AccesConseilDeClasseSaisieDossierVieScolaire, u"Permettre la saisie des dossiers de la vie scolaire"),
    D(AccesCDCCompteRendu, 1, AccesConseilDeClasseCompteRendu, u"Accès au compte rendu"),
    D(AccesCDCLivretScolaire, 1, AccesConseilDeClasseLivretScolaire, u"Accès au livret scolaire"),
};

// AccesTouteStatAbsClasse is the only level 3 row and hangs from VisualisationStat.
// AccesTableauDeBord comes after it but still belongs to AccesAbsences, since collecting
// dependants passes over deeper rows and stops only at the next row of level 1,
// AutoriserPublipostage.
const TypeLigneDroitFonctionnel LDroitsAbsence[] = {
    D(AccesAbsences, 1, AccesTouteAbsence, u"Accès aux absences"),
    D(SaisieAbsence, 2, SaisieAbsence, u"Permettre la saisie des absences"),
    D(ConsulterListeAppel, 2, AccesListeAppel, u"Consulter la liste des appels non effectués"),
    D(CreationMotif, 2, ModifMotifAbsenceRetard, u"Permettre la modification de motifs d'absences/retards"),
    D(ModifAbsenceRepas, 2, AccesSaisieAbsenceRepas, u"Permettre la modification des absences repas"),
    D(VisualisationStat, 2, AccesStatistiqueAbsClasse, u"Permettre la visualisation des statistiques par classe"),
    D(AccesTouteStatAbsClasse, 3, AccesTouteStatAbs, u"Permettre l'accès à toutes les statistiques"),
    D(AccesTableauDeBord, 2, AccesTableauDeBord, u"Accès au tableau de bord"),
    D(AutoriserPublipostage, 1, AccesPublipostageVS, u"Publipostage de courriers"),
    D(AutoriserSMS, 1, EnvoiSMSAutoriseVS, u"Permettre l'envoi de SMS"),
};

// One root with four direct dependants: every row after the first finds AutoriserAccesPunition as
// its parent.
const TypeLigneDroitFonctionnel LDroitsPunition[] = {
    D(AutoriserAccesPunition, 1, AccesPunition, u"Accès aux punitions"),
    D(PermettreSaisiePunition, 2, SaisiePunition, u"Permettre la saisie"),
    D(AccesStatPunition, 2, AccesStatPunition, u"Accès aux statistiques"),
    D(AutoriserPublipostagePunition, 2, PublipostagePunition, u"Permettre le publipostage"),
    D(AutoriserSMSPunition, 2, SMSPunition, u"Permettre l'envoi de SMS"),
};

// Same shape as the punishments table, with separate fields. The labels of the dependants are
// identical, but each key has its own resource, so a change to one text does not reach the other.
const TypeLigneDroitFonctionnel LDroitsSanction[] = {
    D(AutoriserAccesSanction, 1, AccesSanction, u"Accès aux sanctions"),
    D(PermettreSaisieSanction, 2, SaisieSanction, u"Permettre la saisie"),
    D(AccesStatSanction, 2, AccesStatSanction, u"Accès aux statistiques"),
    D(AutoriserPublipostageSanction, 2, PublipostageSanction, u"Permettre le publipostage"),
    D(AutoriserSMSSanction, 2, SMSSanction, u"Permettre l'envoi de SMS"),
};

// Position alone decides the parents: SaisieEntreprise and SaisieOffreDeStage belong to
// AccesEntreprise, while SaisieMaitreStage and PublipostageAbsence belong to AccesMaitreStage.
// AccesProfesseurReferent goes back to level 2 and so depends directly on AccesStage.
const TypeLigneDroitFonctionnel LDroitsStage[] = {
    D(AccesStage, 1, AccesStage, u"Accès aux stages"),
    D(AccesSession, 2, AccesSessionStage, u"Accès aux sessions"),
    D(SaisieSession, 3, AccesSaisieSessionStage, u"Permettre la saisie de session de stage"),
    D(AccesStageEleve, 2, AccesStageEleve, u"Accès aux stages des élèves"),
    D(SaisieStage, 3, AccesSaisieStage, u"Permettre la saisie des stages"),
    D(AccesEntreprise, 2, AccesEntrepriseStage, u"Accès aux entreprises"),
    D(SaisieEntreprise, 3, AccesSaisieEntrepriseStage, u"Permettre la saisie d'entreprises"),
    D(SaisieOffreDeStage, 3, AccesSaisieOffreDeStage, u"Permettre la saisie des offres de stage"),
    D(AccesMaitreStage, 2, AccesMaitreStage, u"Accès aux maîtres de stages"),
    D(SaisieMaitreStage, 3, AccesSaisieMaitreStage, u"Permettre la saisies de maîtres de stages"),
    D(PublipostageAbsence, 3, AccesPublipostageAbsenceStage, u"Permettre le publipostage des absences"),
    D(AccesProfesseurReferent, 2, AccesProfesseurReferentStage, u"Accès aux professeurs référents"),
};

// SaisieActualites depends on AccesActualites; the two rows after it are independent. The last row
// is hidden, yet its field is still loaded and can still be updated by key.
const TypeLigneDroitFonctionnel LDroitsInternet[] = {
    D(AccesActualites, 1, AccesActualites, u"Accès aux actualités"),
    D(SaisieActualites, 2, SaisieActualites, u"Permettre la saisie"),
    D(SaisieAgenda, 1, SaisieAgenda, u"Saisie de l'agenda"),
    D(SaisieMenus, 1, SaisieMenus, u"Saisie des menus"),
    D_CACHE(SaisieFournituresScolaires, 1, SaisieFournituresScolaires, u"Autoriser la saisie des fournitures"),
};

// Used only as the second table of the infirmary category, after the pupils' table. Parents are
// searched within one table, so this right has none whatever the last row of the pupils' table is.
const TypeLigneDroitFonctionnel LDroitsInfirmerie[] = {
    D(ConsultationMenuCantine, 1, ConsultMenuCantine, u"Consulter les menus de la cantine"),
};

// Four independent rights. The key and the field are named differently in the first three rows,
// for example AccesCourrierResponsable and AccesLettreEnvoyeeResponsable.
const TypeLigneDroitFonctionnel LDroitsCourrier[] = {
    D(AutoriserEditionLettreType, 1, AccesEditionLettreType, u"Édition de lettres et SMS types"),
    D(AccesCourrierResponsable, 1, AccesLettreEnvoyeeResponsable, u"Accès aux courriers et SMS envoyés aux responsables"),
    D(AccesCourrierProfesseur, 1, AccesLettreEnvoyeeProfesseur, u"Accès aux courriers et SMS envoyés aux professeurs"),
    D(SaisieModeleEnTete, 1, SaisieModeleEnTete, u"Autoriser la saisie de modèle d'en tête"),
};

// A category may consist of a single right: Init then registers it with an empty parent and an
// empty list of dependants.
const TypeLigneDroitFonctionnel LDroitsVeltracNet[] = {
    D(ActivationServeurVeltracNet, 1, ActivationServeurVeltracNet, u"Autoriser la modification des Espaces Parents et Élèves"),
};

// Independent rights; the keys ImportFichierDeNotes and GenererFichierNotes write the fields
// ImportDastrel and ExportNotes.
const TypeLigneDroitFonctionnel LDroitsDastrel[] = {
    D(ImportFichierDeNotes, 1, ImportDastrel, u"Import des fichiers de notes des professeurs"),
    D(SuspensionImport, 1, SuspensionImport, u"Suspension temporaire de l'import"),
    D(GenererFichierNotes, 1, ExportNotes, u"Génération de fichiers de notes"),
};

// Each export is granted separately: with every row at level 1, none implies or requires another
// in the hierarchy.
const TypeLigneDroitFonctionnel LDroitsExports[] = {
    D(ExportAbsencesEtRetards, 1, ExportAbsenceEtRetard, u"Exporter des absences et retards"),
    D(ExportNOTANET, 1, ExportNOTANET, u"Exporter vers NOTANET"),
    D(ExportLPC, 1, ExportLPC, u"Exporter vers LPC"),
    D(ExportSCONET, 1, ExportSCONET, u"Exporter vers SCONET"),
    D(ExportAPB, 1, ExportAPB, u"Exporter vers ADMISSION POST-BAC et CANDISUP"),
    D(ExportEnqueteMinisterielle, 1, ExportEnqueteMinisterielle, u"Exporter les absences pour l'enquête ministérielle"),
    D(ExportFichierTexte, 1, ExportFichierTexte, u"Exporter les données de la base dans un fichier texte"),
    D(ExportKRTFormatICAL, 1, ExportKRTFormatICAL, u"Exporter les emplois du temps au format ICAL"),
};

// Brings together fields that belong elsewhere to the pupils' and teachers' tables.
// AccesFicheEleve is at level 2 there and at level 1 here: a level belongs to the row, not to the
// field, and must fit the table in which the row stands.
const TypeLigneDroitFonctionnel LDroitsEleveProfesseurConsult[] = {
    D(AccesFicheEleveConsult, 1, AccesFicheEleve, u"Identité et responsables des élèves"),
    D(AccesFicheProfesseurConsult, 1, AccesFicheProfesseur, u"Identité des professeurs"),
    D(AccesSuiviAdministratifConsult, 1, AccesSuiviAdministratif, u"Dossiers de la vie scolaire"),
};

// Consultation offers only the access right; no row here leads to SaisieService.
const TypeLigneDroitFonctionnel LDroitsServiceConsult[] = {
    D(AccesServiceConsult, 1, AccesService, u"Accès aux services"),
};

// Keeps the access and summary rights of the full table, with the same fields and levels, and
// leaves out the entry right.
const TypeLigneDroitFonctionnel LDroitsCahierDeTexteConsult[] = {
    D(AccesCahierDeTexteConsult, 1, AccesCahierDeTexte, u"Accès aux cahiers de textes"),
    D(AccesRecapCahierDeTexteConsult, 2, AccesRecapCahierDeTexte, u"Accès aux récapitulatifs"),
};

// AccesToutResultatConsult and AccesCourbalysConsult have fields of their own; the other rows
// share those of the marks table. ImpressionReleveConsult depends on AccesReleveConsult, the level
// 2 row directly above it, so nothing of level 2 may be inserted between them.
const TypeLigneDroitFonctionnel LDroitsNoteResultatConsult[] = {
    D(AccesNoteResultatConsult, 1, AccesNoteResultat, u"Accès aux notes et aux résultats par classe"),
    D(AccesToutResultatConsult, 2, AccesToutResultatConsult, u"Accès à tous les résultats"),
    D(AccesReleveConsult, 2, AccesReleve, u"Consultation des relevés de notes"),
    D(ImpressionReleveConsult, 3, ImpressionReleve, u"Permettre l'impression des relevés"),
    D(AccesBilanAnnuelConsult, 1, AccesBilanAnnuel, u"Accès au bilan annuel et au livret scolaire"),
    D(AccesCourbalysConsult, 1, AccesCourbalysConsult, u"Accès aux Courbalys"),
    D(AccesSuiviPluriannuelConsult, 1, AccesSuiviPluriAnnuel, u"Accès au suivi pluriannuel"),
    D(AccesFicheBrevetConsult, 1, AccesFicheBrevet, u"Accès aux fiches brevet"),
};

// Both fields are shared with the full bulletins table, so a value set through either category is
// the one the other will load from the same rights structure.
const TypeLigneDroitFonctionnel LDroitsBulletinConsult[] = {
    D(AccesBulletinConsult, 1, AccesBulletinEleve, u"Accès aux bulletins des élèves"),
    D(ImpBullConsult, 2, ImpressionBulletin, u"Permettre l'impression des bulletins"),
};

const TypeLigneDroitFonctionnel LDroitsOrientationConsult[] = {
    D(AccesOrientationConsult, 1, AccesOrientation, u"Accès aux orientations"),
    D(AccesStatOrientationConsult, 2, AccesStatOrientation, u"Permettre la visualisation des statistiques"),
};

// The two week counts are the only numeric rights in these tables, and both depend on
// AccesAbsenceSemaineConsult. AccesTouteStatAbsClasseConsult is at level 2, against 3 in the full
// table, because its parent is at level 1 here.
const TypeLigneDroitFonctionnel LDroitsAbsenceConsult[] = {
    D(AccesAbsenceConsult, 1, AccesTouteAbsence, u"Accès à toutes les absences"),
    D(AccesAbsenceSemaineConsult, 1, AccesAbsenceSemaineConsult, u"Accès aux absences de la semaine en cours"),
    D_SEMAINES(SemainePrecedente, 2, NbSemainesAvantConsult, u"semaines précédant la semaine en cours"),
    D_SEMAINES(SemaineSuivante, 2, NbSemainesApresConsult, u"semaines suivant la semaine en cours"),
    D(AccesStatAbsClasseConsult, 1, AccesStatistiqueAbsClasse, u"Accès aux statistiques par classe"),
    D(AccesTouteStatAbsClasseConsult, 2, AccesTouteStatAbs, u"Accès à toutes les statistiques"),
};

const TypeLigneDroitFonctionnel LDroitsPunitionConsult[] = {
    D(AccesPunitionConsult, 1, AccesPunition, u"Accès aux punitions"),
    D(AccesStatPunitionConsult, 2, AccesStatPunition, u"Accès aux statistiques"),
};

const TypeLigneDroitFonctionnel LDroitsSanctionConsult[] = {
    D(AccesSanctionConsult, 1, AccesSanction, u"Accès aux sanctions"),
    D(AccesStatSanctionConsult, 2, AccesStatSanction, u"Accès aux statistiques"),
};

// The four level 2 rows hang directly from AccesStageConsult. The rows that allow entry in the
// full table have no counterpart here, so there is no level 3.
const TypeLigneDroitFonctionnel LDroitsStageConsult[] = {
    D(AccesStageConsult, 1, AccesStage, u"Accès aux stages"),
    D(AccesSessionConsult, 2, AccesSessionStage, u"Accès aux sessions"),
    D(AccesStageEleveConsult, 2, AccesStageEleve, u"Accès aux stages des élèves"),
    D(AccesEntrepriseConsult, 2, AccesEntrepriseStage, u"Accès aux entreprises"),
    D(AccesMaitreStageConsult, 2, AccesMaitreStage, u"Accès aux maîtres de stages"),
};

#undef D_SUITE
#undef D_SEMAINES
#undef D_VERROU_INF
#undef D_VISIBLE_INF
#undef D_CACHE
#undef D
#undef QV_DROIT_

// The category labels.
QV_RESOURCESTRING(SCategorieEleves, u"Élèves")
QV_RESOURCESTRING(SCategorieProfesseurs, u"Professeurs")
QV_RESOURCESTRING(SCategoriePersonnels, u"Personnels")
QV_RESOURCESTRING(SCategorieServices, u"Services")
QV_RESOURCESTRING(SCategorieCahierDeTexte, u"Cahier de textes")
QV_RESOURCESTRING(SCategorieNotes, u"Notes et résultats")
QV_RESOURCESTRING(SCategorieCompetences, u"Compétences")
QV_RESOURCESTRING(SCategorieBulletins, u"Bulletins")
QV_RESOURCESTRING(SCategorieOrientations, u"Orientations")
QV_RESOURCESTRING(SCategorieConseilsDeClasse, u"Conseils de classe")
QV_RESOURCESTRING(SCategorieAbsences, u"Absences et retards")
QV_RESOURCESTRING(SCategoriePunitions, u"Punitions")
QV_RESOURCESTRING(SCategorieSanctions, u"Sanctions")
QV_RESOURCESTRING(SCategorieStages, u"Stages")
QV_RESOURCESTRING(SCategorieInternet, u"Internet")
QV_RESOURCESTRING(SCategorieInfirmerie, u"Infirmerie")
QV_RESOURCESTRING(SCategorieCourriers, u"Courriers")
QV_RESOURCESTRING(SCategorieVeltracNet, u"VELTRAC.net")
QV_RESOURCESTRING(SCategorieDastrel, u"Dastrel")
QV_RESOURCESTRING(SCategorieExports, u"Exports")
QV_RESOURCESTRING(SCategorieDonnees, u"Données")
QV_RESOURCESTRING(SCategoriePunitionsConsult, u"Punitions en consultation")
QV_RESOURCESTRING(SCategorieSanctionsConsult, u"Sanctions en consultation")

}  // namespace

// Generates a constructor for a category with one fixed label and one table; the braces make a
// one-element list of that table. Pupils and infirmary are written out below, since they need a
// second constructor or a second table.
#define QV_DEFINIR_CATEGORIE(Nom, Libelle, Table) \
  Nom::Nom(Cardinal ANumeroGroupe) : TCategorieDroitsFonctionnelsTable(ANumeroGroupe, Libelle, {Table}) {}
// Several consultation categories reuse the label of the full category, such as
// SCategorieCompetences, so a label does not identify a category. Punishments and sanctions have a
// distinct label for consultation.
QV_DEFINIR_CATEGORIE(TProfesseurDroitsFonctionnels, SCategorieProfesseurs, LDroitsProfesseur)
QV_DEFINIR_CATEGORIE(TPersonnelDroitsFonctionnels, SCategoriePersonnels, LDroitsPersonnel)
QV_DEFINIR_CATEGORIE(TServiceDroitsFonctionnels, SCategorieServices, LDroitsService)
QV_DEFINIR_CATEGORIE(TCahierDeTexteDroitsFonctionnels, SCategorieCahierDeTexte, LDroitsCahierDeTexte)
QV_DEFINIR_CATEGORIE(TNoteDroitsFonctionnels, SCategorieNotes, LDroitsNote)
QV_DEFINIR_CATEGORIE(TCompetenceDroitsFonctionnels, SCategorieCompetences, LDroitsCompetence)
QV_DEFINIR_CATEGORIE(TCompetenceConsultDroitsFonctionnels, SCategorieCompetences, LDroitsCompetenceConsult)
QV_DEFINIR_CATEGORIE(TBulletinDroitsFonctionnels, SCategorieBulletins, LDroitsBulletin)
QV_DEFINIR_CATEGORIE(TOrientationDroitsFonctionnels, SCategorieOrientations, LDroitsOrientation)
QV_DEFINIR_CATEGORIE(TConseilDeClasseDroitsFonctionnels, SCategorieConseilsDeClasse, LDroitsConseilDeClasse)
QV_DEFINIR_CATEGORIE(TAbsenceDroitsFonctionnels, SCategorieAbsences, LDroitsAbsence)
QV_DEFINIR_CATEGORIE(TPunitionDroitsFonctionnels, SCategoriePunitions, LDroitsPunition)
QV_DEFINIR_CATEGORIE(TSanctionDroitsFonctionnels, SCategorieSanctions, LDroitsSanction)
QV_DEFINIR_CATEGORIE(TStageDroitsFonctionnels, SCategorieStages, LDroitsStage)
QV_DEFINIR_CATEGORIE(TInternetDroitsFonctionnels, SCategorieInternet, LDroitsInternet)
QV_DEFINIR_CATEGORIE(TCourrierDroitsFonctionnels, SCategorieCourriers, LDroitsCourrier)
QV_DEFINIR_CATEGORIE(TVeltracNetDroitsFonctionnels, SCategorieVeltracNet, LDroitsVeltracNet)
QV_DEFINIR_CATEGORIE(TDastrelDroitsFonctionnels, SCategorieDastrel, LDroitsDastrel)
QV_DEFINIR_CATEGORIE(TExportsDroitsFonctionnels, SCategorieExports, LDroitsExports)
QV_DEFINIR_CATEGORIE(TEleveProfesseurConsultDroitsFonctionnels, SCategorieDonnees, LDroitsEleveProfesseurConsult)
QV_DEFINIR_CATEGORIE(TServiceConsultDroitsFonctionnels, SCategorieServices, LDroitsServiceConsult)
QV_DEFINIR_CATEGORIE(TCahierDeTexteConsultDroitsFonctionnels, SCategorieCahierDeTexte, LDroitsCahierDeTexteConsult)
QV_DEFINIR_CATEGORIE(TNoteResultatConsultDroitsFonctionnels, SCategorieNotes, LDroitsNoteResultatConsult)
QV_DEFINIR_CATEGORIE(TBulletinConsultDroitsFonctionnels, SCategorieBulletins, LDroitsBulletinConsult)
QV_DEFINIR_CATEGORIE(TOrientationConsultDroitsFonctionnels, SCategorieOrientations, LDroitsOrientationConsult)
QV_DEFINIR_CATEGORIE(TAbsenceConsultDroitsFonctionnels, SCategorieAbsences, LDroitsAbsenceConsult)
QV_DEFINIR_CATEGORIE(TPunitionConsultDroitsFonctionnels, SCategoriePunitionsConsult, LDroitsPunitionConsult)
QV_DEFINIR_CATEGORIE(TSanctionConsultDroitsFonctionnels, SCategorieSanctionsConsult, LDroitsSanctionConsult)
QV_DEFINIR_CATEGORIE(TStageConsultDroitsFonctionnels, SCategorieStages, LDroitsStageConsult)
#undef QV_DEFINIR_CATEGORIE

TEleveDroitsFonctionnels::TEleveDroitsFonctionnels(Cardinal ANumeroGroupe)
    : TCategorieDroitsFonctionnelsTable(ANumeroGroupe, SCategorieEleves, {LDroitsEleve}) {}

// Lets a derived category choose its own label and tables while keeping the locking rule below;
// the infirmary category is built through it.
TEleveDroitsFonctionnels::TEleveDroitsFonctionnels(Cardinal ANumeroGroupe, const TResourceString& ALibelle,
                                                   std::initializer_list<TypeTableDroitsFonctionnels> ATables)
    : TCategorieDroitsFonctionnelsTable(ANumeroGroupe, ALibelle, ATables) {}

// An unknown name gives false. The group is examined last, so the lookup in the groups table is
// made only for rows marked as locked: AccesDossierEleve is locked for the infirmary group,
// AccesFicheEleve is not.
bool TEleveDroitsFonctionnels::EstDroitVerrouille(StringView ANomDroit) const {
  const TypeLigneDroitFonctionnel* L = Ligne(ANomDroit);
  return L && L->FRemarque == TypeRemarqueDroit::VerrouilleInfirmerie && GroupeEstInfirmerie();
}

// The pupils' rights come first, both in the order of registration and in the search by name,
// followed by the single right of the infirmary table.
TInfirmerieDroitsFonctionnels::TInfirmerieDroitsFonctionnels(Cardinal ANumeroGroupe)
    : TEleveDroitsFonctionnels(ANumeroGroupe, SCategorieInfirmerie, {LDroitsEleve, LDroitsInfirmerie}) {}

}  // namespace qv

namespace qv {

// The infirmary group is recognised by its name in the groups table, not by a fixed number. The
// text must therefore stay equal to the name under which that group is stored.
bool EstGroupeInfirmerie(Cardinal ANumeroGroupe, const TXiGroupeUtilisateurs* ATableGroupes) {
  // Number 0 is refused before the search, so a search result of 0 could not pass for a match.
  if (ANumeroGroupe == 0) return false;
  // A caller may supply the table to search, for example one that is not the current one; without
  // it the current table is used, and if there is none either the answer is false.
  if (!ATableGroupes) ATableGroupes = GetTableGroupesUtilisateurs();
  return ATableGroupes && ATableGroupes->ChercherParNom(u"Infirmier(e)") == ANumeroGroupe;
}

// Only the label and the list of tables are kept here; the rights themselves are registered by
// Init.
TCategorieDroitsFonctionnelsTable::TCategorieDroitsFonctionnelsTable(
    Cardinal ANumeroGroupe, const TResourceString& ALibelle, std::initializer_list<TypeTableDroitsFonctionnels> ATables)
    : TCategorieDroitsFonctionnels(ANumeroGroupe), FLibelle(ALibelle), FTables(ATables) {}

String TCategorieDroitsFonctionnelsTable::GetLibelleCategorie() const { return Texte(FLibelle); }

// The answer is kept in FInfirmerie, where a negative value means not yet known, 0 no and 1 yes.
// Init and the lock test can then ask repeatedly at the cost of one search, but a group renamed
// after the first call is not noticed by this object.
bool TCategorieDroitsFonctionnelsTable::GroupeEstInfirmerie() const {
  if (FInfirmerie < 0) FInfirmerie = EstGroupeInfirmerie(NumeroGroupeSelectionne()) ? 1 : 0;
  return FInfirmerie == 1;
}

// Ignores case and returns the first match in table order, as a pointer to the row itself. Callers
// must test for null, which stands for an unknown name.
const TypeLigneDroitFonctionnel* TCategorieDroitsFonctionnelsTable::Ligne(StringView ANomDroit) const {
  for (const TypeTableDroitsFonctionnels& T : FTables)
    for (const TypeLigneDroitFonctionnel& L : T)
      if (ComparerChainesSansCasse(L.FNomDroit, ANomDroit) == 0) return &L;
  return nullptr;
}

// The rights of each table in order; a right of level n > 1 depends on the nearest right above
// it in its table whose level is n - 1, and is listed, in order, among that right's dependants.
void TCategorieDroitsFonctionnelsTable::Init() {
  for (const TypeTableDroitsFonctionnels& T : FTables) {
    // Indexes are used instead of a range loop because parent and dependants are found by walking
    // up and down from the current row.
    for (size_t I = 0; I < T.size(); ++I) {
      const TypeLigneDroitFonctionnel& L = T[I];
      StringView Pere;
      // A level 1 row skips the loop and keeps an empty parent. For ModifFicheEleve, at index 2
      // and level 3, J drops to 1 and finds AccesFicheEleve at level 2. J is compared with 0
      // before it is decremented, so row 0 is still examined and the unsigned index is not used
      // after wrapping.
      for (size_t J = I; L.FNiveau > 1 && J-- > 0;)
        if (T[J].FNiveau == L.FNiveau - 1) {
          Pere = T[J].FNomDroit;
          break;
        }
      TypeListeString Descendance;
      // Stops at the first row that is not deeper, and takes direct dependants only. From
      // AccesFicheEleve, at level 2, it takes the two level 3 rows that follow and stops at
      // AccesPhotoEleve.
      for (size_t J = I + 1; J < T.size() && T[J].FNiveau > L.FNiveau; ++J)
        if (T[J].FNiveau == L.FNiveau + 1) Descendance.Ajouter(T[J].FNomDroit);
      String Libelle = Texte(L.FLibelle);
      // A null text marks the absence of a second part; without this test every ordinary label
      // would be given a trailing space.
      if (L.FSuiteLibelle.FTexte) Libelle += u" " + Texte(L.FSuiteLibelle);
      bool Visible = L.FRemarque != TypeRemarqueDroit::Cache;
      // Replaces the general answer for this one mark. A right locked for the infirmary keeps the
      // value computed above and remains visible.
      if (L.FRemarque == TypeRemarqueDroit::VisibleInfirmerie) Visible = GroupeEstInfirmerie();
      // Hidden rights are registered too, with their parent and dependants, so the hierarchy is
      // the same for every group.
      AjouterDroit(L.FNomDroit, Libelle, L.FNiveau, Visible, Descendance, Pere,
                   L.FNombre ? tdf_IntegerPUD : tdf_Boolean);
    }
  }
}

// Copies the fields of ADroits into the registered rights, row by row and by key; MettreAJourDroit
// does the reverse for one right. Each branch builds a TypeValeurDroit itself, because a
// conditional between a Cardinal and a bool would first convert the bool to a number and lose its
// type.
void TCategorieDroitsFonctionnelsTable::ActualiserValeurDroits(const TypeDroitsFonctionnels& ADroits) {
  for (const TypeTableDroitsFonctionnels& T : FTables)
    for (const TypeLigneDroitFonctionnel& L : T)
      SetValeurDroit(L.FNomDroit, L.FNombre ? TypeValeurDroit(ADroits.*L.FNombre) : TypeValeurDroit(ADroits.*L.FBooleen));
}

// Writes one value into the field its row points to. The result is false only for an empty name:
// an unknown name changes nothing and still returns true, so true does not prove that a field was
// written.
bool TCategorieDroitsFonctionnelsTable::MettreAJourDroit(StringView ANomDroit, const TypeValeurDroit& AValeur,
                                                         TypeDroitsFonctionnels& ADroitsFonctionnel) {
  if (ANomDroit.empty()) return false;
  if (const TypeLigneDroitFonctionnel* L = Ligne(ANomDroit)) {
    if (L->FNombre) {
      const Cardinal* N = std::get_if<Cardinal>(&AValeur);
      // A count normally arrives as a Cardinal; a boolean is accepted as well and stored as 1 or
      // 0.
      ADroitsFonctionnel.*L->FNombre = N ? *N : Cardinal(std::get<bool>(AValeur));
    } else {
      ADroitsFonctionnel.*L->FBooleen = ValeurDroitEnBooleen(AValeur);
    }
  }
  return true;
}

// Creates the category object for the given group and hands its ownership to the caller.
std::unique_ptr<TCategorieDroitsFonctionnels> CreerCategorieDroitsFonctionnels(TypeCategoriesAutorisations ACategorie,
                                                                               Cardinal ANumeroGroupe) {
  switch (ACategorie) {
// Each use expands to a case that returns at once, so no case can run into the next. A new
// category needs its class, its table and a line here, or it yields null.
#define QV_CAS(Valeur, Classe) \
  case Valeur:                 \
    return std::make_unique<Classe>(ANumeroGroupe);
    QV_CAS(LCA_Eleves, TEleveDroitsFonctionnels)
    QV_CAS(LCA_Professeurs, TProfesseurDroitsFonctionnels)
    QV_CAS(LCA_Personnels, TPersonnelDroitsFonctionnels)
    QV_CAS(LCA_Services, TServiceDroitsFonctionnels)
    QV_CAS(LCA_CahierDeTexte, TCahierDeTexteDroitsFonctionnels)
    QV_CAS(LCA_Notes, TNoteDroitsFonctionnels)
    QV_CAS(LCA_Competences, TCompetenceDroitsFonctionnels)
    QV_CAS(LCA_Competences_Consult, TCompetenceConsultDroitsFonctionnels)
    QV_CAS(LCA_Bulletins, TBulletinDroitsFonctionnels)
    QV_CAS(LCA_Orientations, TOrientationDroitsFonctionnels)
    QV_CAS(LCA_ConseilDeClasse, TConseilDeClasseDroitsFonctionnels)
    QV_CAS(LCA_Absences, TAbsenceDroitsFonctionnels)
    QV_CAS(LCA_Punitions, TPunitionDroitsFonctionnels)
    QV_CAS(LCA_Sanctions, TSanctionDroitsFonctionnels)
    QV_CAS(LCA_Stage, TStageDroitsFonctionnels)
    QV_CAS(LCA_Internet, TInternetDroitsFonctionnels)
    QV_CAS(LCA_Infirmerie, TInfirmerieDroitsFonctionnels)
    QV_CAS(LCA_Courriers, TCourrierDroitsFonctionnels)
    QV_CAS(LCA_VeltracNet, TVeltracNetDroitsFonctionnels)
    QV_CAS(LCA_Dastrel, TDastrelDroitsFonctionnels)
    QV_CAS(LCA_Exports, TExportsDroitsFonctionnels)
    QV_CAS(LCA_Eleves_Professeurs_Consult, TEleveProfesseurConsultDroitsFonctionnels)
    QV_CAS(LCA_Services_Consult, TServiceConsultDroitsFonctionnels)
    QV_CAS(LCA_CahierDeTexte_Consult, TCahierDeTexteConsultDroitsFonctionnels)
    QV_CAS(LCA_Notes_Resultats_Consult, TNoteResultatConsultDroitsFonctionnels)
    QV_CAS(LCA_Bulletins_Consult, TBulletinConsultDroitsFonctionnels)
    QV_CAS(LCA_Orientations_Consult, TOrientationConsultDroitsFonctionnels)
    QV_CAS(LCA_Absences_Consult, TAbsenceConsultDroitsFonctionnels)
    QV_CAS(LCA_Punitions_Consult, TPunitionConsultDroitsFonctionnels)
    QV_CAS(LCA_Sanctions_Consult, TSanctionConsultDroitsFonctionnels)
    QV_CAS(LCA_Stage_Consult, TStageConsultDroitsFonctionnels)
#undef QV_CAS
    case LCA_Autres_Acces:
      // Listed explicitly although it creates nothing: this category has no table of rights in
      // this set.
      break;
  }
  // Reached for LCA_Autres_Acces and for any value without a case, so callers must be ready for a
  // null pointer.
  return nullptr;
}

}  // namespace qv
