// The served base's load steps whose work lies in the tables of several domains: the unused
// host establishments and the empty ones, the services' grading periods, the internships' hierarchical orders, the classes' diploma publication
// dates, the mailing permissions, the staff's authorisation profile, the brevet records,
// parameters, exams and papers, the sub-items' competences, the self-assessment competence, the
// competences' codes, the subjects' default meta-subject, the teacher profiles' web mark entry
// and the room-change course label (the groups' class parts and the tests' assignments are in
// VltService.h). Each works on the current school base through its services, one guarded call a
// record (a refusal leaves that record and the next goes on), and answers the number of records
// changed; the step's condition on the version read is the served base's
// (NetBaseClientServeurVLT.h).
#pragma once

#include "core/base/Types.h"

namespace qv {

// ECS_EtablissementsInutilises: every establishment used as a host establishment (UE_Accueil)
// that can be modified and that nothing references is deleted.
Integer SupprimerEtablissementsAccueilInutilises();
// ECS_EtablissementsVides: each establishment whose name, national number, acronym and
// abbreviation are all empty is taken from the students' previous and last establishments (by
// array, a refused student left) and from the history records, then deleted.
Integer SupprimerEtablissementsVides();
// ECS_LettresSuivis: each absence or lateness follow-up that names a letter template becomes a
// sent letter without document (IServiceLettreEnvoyeeLocal.CreerSansFichier, on paper, sent by
// this product) when the template writes to the student's guardians, or to the tutors of his
// internships, and one of them bears the follow-up's recipient name, as "name first names" or
// else with his civility before: to him, of the student (his class on the follow-up's date), of
// the template's label and category, on the follow-up's date. The number recorded.
Integer EnregistrerLettresDesSuivis();
// ECS_PeriodesServices: every service of a class gets its grading-period relations active for
// the periods of its class.
Integer ActiverPeriodesDesServices();
// ECS_OrdreHierarchiqueStages: the tutors of each internship, then its teachers, get the orders
// 1, 2, 3 ... by name order (name, then first names).
Integer RenumeroterOrdresHierarchiquesStages();
// EMV_DroitsPublipostage: every tutor lacking one of letter recipient, report-card recipient and
// (in the contact record) the SMS permission gets all three; every staff member whose contact
// record lacks the paper-mail permission gets it; every inspector whose contact record lacks one
// of the SMS, e-mail and paper-mail permissions gets all three.
Integer ForcerDroitsPublipostage();
// EMV_DatePublierBrevet: each class gets the diploma publication date the class table computes
// for it.
Integer AffecterDatesPublierBrevetClasses();
// EMV_AutorisationsPersonnels: the staff without authorisation profile get the base's default
// staff profile.
Integer AffecterAutorisationParDefautPersonnels();
// EMV_InfosBrevet: every student without a brevet record of level "P3" gets one.
Integer CreerInfosBrevetP3Eleves();
// EMV_SousItems: the sub-items "C1.4", "C1.6", "C4.2", "C4.5", "C5.1" are attached to the
// competences "IC1", "IC3", "IC12", "IC14", "IC17" (by their reference codes).
Integer RattacherSousItemsCompetences();
// EMV_MasquerHistoireDesArts: the brevet parameter hiding the art-history subject cleared when
// set; the meta-subject "ECONOMIE FAMILIALE ET SOCIALE" gets the long label
// "PREVENTION SANTE ENVIRONNEMENT".
Integer AfficherHistoireDesArtsBrevet();
// EMV_CompetenceAutoEvaluation: the competence "2010AI1-3" created when absent, order 3, under
// the element of the pillar "AUTOINI" at level "P3".
Integer CreerCompetenceAutoEvaluation();
// EMV_CodesCompetences: the competence of ident "3232" gets the LPC code "323" unless its
// reference code is "MA7"; the one of ident "2451" gets "2453" unless its reference code is "IE8".
Integer CorrigerCodesCompetences();
// EMV_MetaMatieresParDefaut: every subject but the built-in empty one whose meta-subject is
// missing or has an empty label gets the default meta-subject, colour 0xFFFF.
Integer AffecterMetaMatiereParDefautMatieres();
// EMV_ExamensBrevet, for a base read below 21.0.0.13 or whose configuration has not recorded the
// brevet's update: the students of the two series with the art-history option (origins 19 and
// 20) go to the same series without option (11 and 12); the built-in exams' papers become those
// of the national definition (the others deleted, the missing or different ones made or set);
// the built-in meta-subjects of origins 22 and 23
// get their labels; the update is recorded. The number of records changed.
Integer MettreAJourExamensBrevet(const TypeVersion& AVersion);
// EMV_AutorisationsProfesseursWeb: each of the two built-in teacher profiles that allows mark
// entry in the teacher client gets it on the web space too.
Integer AutoriserSaisieNotesInternetProfils();
// EMV_EtiquetteChangementSalle: the course label of reason "Changement de salle" gets the
// built-in origin of the room changes (OCEC_Pre_ChangementSalle) when it has another.
Integer DonnerOrigineEtiquetteChangementSalle();
// Installs the works above as their steps.
void InstallerEtapesChargementDomaines();

}  // namespace qv
