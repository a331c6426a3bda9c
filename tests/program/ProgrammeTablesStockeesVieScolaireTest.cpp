// The built program keeps what a served base's school-life tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/ServiceControleDemiPension.interface.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/lists/ServiceSymptomeMedical.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/life/ServiceActeMedical.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/life/ServiceSujetDeStage.interface.h"
#include "school/services/life/ServicesListesEntreprises.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockeesVieScolaire : public Programme {};

// A medical file with an item and a reminder, and an infirmary visit with its symptom and act,
// made through the served base's services in a base made by the administration command (the act,
// which no service of the base's list creates, by its table's checked creation), are there once the program has
// served the base, been stopped, started and stopped again; so are the built-in items and
// symptoms, made once.
TEST_F(ProgrammeTablesStockeesVieScolaire, DossierMedicalEtPassageGardesApresRedemarrage) {
  // The lambda fills the base while it is open and hands nothing back: its local numbers end with
  // it, so the checks further down find each record again by its content. An ASSERT inside it
  // returns from the lambda alone, not from the test, and is allowed there because the lambda
  // returns void.
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // The services give the new number through their last argument, so each variable starts at 0,
    // the value the checks in these tests take to mean that there is no such record.
    Cardinal Eleve = 0, Dossier = 0, Info = 0, Lien = 0, Passage = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Eleve);
    GetServiceDossierMedical(Liste)->Creer(u"Dr Watson", Dossier);
    // Needs both numbers, so it follows both creations. This is the one tie between the student
    // and the medical file, and the check after the restarts goes back along it, from the student
    // to the file's number.
    GetServiceEleve(Liste)->ModifierDossierMedical(Eleve, Dossier);
    GetServiceInfoMedicale(Liste)->Creer(IFM_Allergie, u"Kiwi", true, Info);
    GetServiceRelationDossierInfoMedical(Liste)->Creer(Dossier, Info, Lien);
    // The reminder date belongs to the link between file and item, not to the item, which is why
    // the call takes Lien and why the date is read back from the relation table.
    GetServiceRelationDossierInfoMedical(Liste)->ModifierDateRappel(Lien, 46100);
    TypeActeMedical Acte{};
    Acte.Libelle = u"Pansement";
    // The braces set every field to zero first, so a field not named below goes into the base as
    // zero and not as whatever the stack held.
    TypePassageInfirmerie P{};
    P.NumeroEleve = Eleve;
    // A time here is a count of days with the hour as its fraction. 0.4 of a day is 9 h 36 and
    // 0.45 is 10 h 48, so the visit lasts 72 minutes within one day.
    P.HeureDepart = 46000.4;
    P.HeureRetour = 46000.45;
    P.Commentaire = u"Repos";
    // The built-in symptom is found by its origin code, not by label or position. The last checks
    // of the test read the origin back in the same way, so neither side depends on the number the
    // symptom happens to have.
    P.NumeroSymptomeMedical = X.Table<TXiSymptomeMedical>()->NumeroDOrigine(OCSM_Pre_Fievre);
    P.NumeroActeMedical = X.Table<TXiActeMedical>()->Creer(Acte);
    P.TypeIntervention = TII_Breve;
    P.IssueIntervention = III_RetourClasse;
    // Placed before the visit is made: were the built-in symptom not found, the lambda would end
    // here and no visit pointing at symptom 0 would be stored.
    ASSERT_NE(P.NumeroSymptomeMedical, 0u);
    GetServicePassageInfirmerie(Liste)->CreerSurModele(P, Passage);
  });
  // Declared before the base is reopened and passed to the helper. As a local of the test it lives
  // until the test returns, so it outlasts the last use of Servie.
  test::TEnvironnementBasesServeur Environnement;
  // Creation and checking are kept apart: what follows is read from a base opened anew, so a value
  // that had stayed in the memory of the first opening alone would be missed here. The helper can
  // answer null, hence the ASSERT before the pointer is followed.
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  // 23 built-in items and the one made above. If a restart made the built-in ones again, the count
  // would be higher, 47 after one repetition (23 + 23 + 1), so this sum also guards against
  // duplicates.
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->NombreArticles(), 23u + 1);
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->NombreArticles(), 7u);
  // The number is looked up by name, first name and birth date, the three values given at
  // creation. A result of 0 stops the test, because the next line reads the record with it.
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Anne", 42000);
  ASSERT_NE(Eleve, 0u);
  const Cardinal Dossier = test::TableEleves(X)->Lire(Eleve).NumeroDossierMedical;
  ASSERT_NE(Dossier, 0u);
  EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(Dossier).NomMedecin, u"Dr Watson");
  const auto& Liens = *X.Table<TXiRelationDossierInfoMedical>();
  const TCardinalDynArray DuDossier = Liens.GetRelationsDuDossier(Dossier);
  // ASSERT and not EXPECT, since the next line takes element 0, which would be out of bounds on an
  // empty list.
  ASSERT_EQ(DuDossier.size(), 1u);
  const TypeRelationDossierInfoMedical L = Liens.Lire(DuDossier[0]);
  EXPECT_EQ(L.DateRappel, 46100);
  // Compares the whole record in one go. The expected value borrows its Ident from the stored
  // record, so the number cannot make the check fail, while origin, label, kind and the flag must
  // all match what was given or set at creation.
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale),
            (TypeInfoMedicale{X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale).Ident, OCIFM_Utilisateur, u"Kiwi",
                              IFM_Allergie, true}));
  const auto& Passages = *X.Table<TXiPassageInfirmerie>();
  const TCardinalDynArray DeLEleve = Passages.NumerosPassagesDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypePassageInfirmerie P = Passages.Lire(DeLEleve[0]);
  // EXPECT_EQ allows no tolerance. 46000.4 has no exact binary form, but the same literal is used
  // at creation, so the two sides are equal as long as the number comes back unchanged.
  EXPECT_EQ(P.HeureDepart, 46000.4);
  EXPECT_EQ(P.Commentaire, u"Repos");
  // Follows the stored number to the symptom and compares its origin, which proves more than a
  // non-zero number would: the link still leads to the same built-in symptom after the restarts.
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(P.NumeroSymptomeMedical).OrigineCreation, OCSM_Pre_Fievre);
  EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(P.NumeroActeMedical).Libelle, u"Pansement");
  EXPECT_EQ(P.TypeIntervention, TII_Breve);
  EXPECT_EQ(P.IssueIntervention, III_RetourClasse);
  // Comes after the last read through X and its tables. A failed ASSERT returns before this line,
  // while a failed EXPECT still lets the test reach it.
  Servie->Decharger();
}

// A company "Lenoir SA" with its tutor Durand (his own and workspace login records), the subject
// "Vente" and the session "Printemps" of the built-in kind, through the tables' checked creations.
struct TypeCadreStage {
  // The order of these fields is a contract: the return below fills them by position and the
  // callers unpack them by position. All four have the same type, so swapping two would still
  // compile and would silently mix up, say, the subject and the session.
  Cardinal Entreprise, Maitre, Sujet, Session;
};
// Builds in the order of dependence: the tutor carries the company's number, so the company comes
// first, while the subject and the session stand alone. The numbers are returned just as the
// tables gave them, and the caller ties them together.
TypeCadreStage EntrepriseMaitreSujetEtSession(TBaseXiVlt& X) {
  TypeEntreprise E;
  // E is declared without braces, so this call comes before any field is set. Called after them,
  // it could replace the values that the test gives.
  X.Table<TXiEntreprise>()->InitialiserContenu(E);
  E.RaisonSociale = u"Lenoir SA";
  const Cardinal NE = X.Table<TXiEntreprise>()->Creer(E);
  TypeMaitreDeStage M;
  X.Table<TXiMaitreDeStage>()->InitialiserContenu(M);
  M.Nom = u"Durand";
  M.NumeroEntreprise = NE;
  // The tutor refers to two login records. They share the same connection kind and differ in their
  // GAut kind and identifier, so each needs its own creation before the tutor is stored.
  M.NumeroAuthentifiant = test::CreerAuthentifiant(X, u"ADURAND", GAut_Dorvan, GConnex_MaitresStages);
  M.NumeroAuthentifiantENT = test::CreerAuthentifiant(X, u"ENTDURAND", GAut_ENT, GConnex_MaitresStages);
  const Cardinal Maitre = X.Table<TXiMaitreDeStage>()->Creer(M);
  // The leading 0 stands in the place of the record's own number, which is not known yet; Creer
  // returns the one it gave.
  const Cardinal Sujet = X.Table<TXiSujetDeStage>()->Creer({0, u"Vente"});
  TypeSessionDeStage S;
  X.Table<TXiSessionDeStage>()->InitialiserContenu(S);
  // No kind of internship is set here. The first test that uses this session expects it to bear
  // the default kind after the restarts, so that value has to come from the initialisation or the
  // creation.
  S.Libelle = u"Printemps";
  const Cardinal Session = X.Table<TXiSessionDeStage>()->Creer(S);
  return {NE, Maitre, Sujet, Session};
}

// internships and meetings: a base made by the administration command receives, through the
// tables' checked creations, a session of the built-in kind "En
// entreprise" for class 6A with a stretch, a company's offer, an internship of the student from it
// with two date ranges, a tutor link, a teacher link and a follow-up entry (a free letter, on a
// built-in dossier subject), and a meeting session with a meeting of the student and the teacher,
// its subject and its guardian: all there once the program has served the base twice, each table
// bound.
TEST_F(ProgrammeTablesStockeesVieScolaire, StagesEtRencontresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // Comes first because the code below relies on it: the student is taken as the first of the
    // table and the class is found under the name 6A.
    test::AjouterClasseEtEleve(X);
    // Provides the guardian that the last creation of this lambda takes with front(); on an empty
    // list that call would be undefined.
    test::AjouterResponsableDEleve(AServie);
    Cardinal Prof = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
    ASSERT_NE(Prof, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    // The default kind is one the new base already holds. It is checked at once, because the offer
    // below stores its number.
    const Cardinal EnEntreprise = X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
    ASSERT_NE(EnEntreprise, 0u);
    // Unpacks by position, so the names must stay in the order of the fields of TypeCadreStage.
    const auto [NE, Maitre, Sujet, Session] = EntrepriseMaitreSujetEtSession(X);
    // The link names its target by a kind and a number, because the same table can tie a session
    // to resources of other kinds. The number alone would not say which table to look in.
    ASSERT_NE(X.Table<TXiRelationSessionDeStageRessource>()->Creer({0, Session, TypeGenreRessource::Classe, Classe}), 0u);
    ASSERT_NE(X.Table<TXiDatesSession>()->Creer({0, Session, 46000, 46030}), 0u);
    // The positions are company, kind and subject, then the detailed text "Vitrines", which is
    // read back as SujetDetaille. Company, kind and subject have the same type, so the compiler
    // would not notice two of them swapped.
    const Cardinal Offre = X.Table<TXiOffreDeStage>()->Creer({0, NE, EnEntreprise, Sujet, u"Vitrines", u"", 2});
    TypeStage T{};
    T.NumeroEleve = Eleve;
    T.NumeroSessionDeStage = Session;
    // The internship keeps the offer, and the company and subject of that offer as well, in fields
    // of its own. The three are set to agree with each other here.
    T.NumeroOffreDeStage = Offre;
    T.NumeroEntreprise = NE;
    T.NumeroSujetDeStage = Sujet;
    T.Etat = ST_EnCours;
    const Cardinal Stage = X.Table<TXiStage>()->Creer(T);
    ASSERT_NE(Stage, 0u);
    // Two ranges from one loop: 46000 to 46004 and 46020 to 46024, both inside the session's
    // stretch of 46000 to 46030. Having two lets the reading check the order of the list as well
    // as its length.
    for (const TDateTime Debut : {46000.0, 46020.0}) ASSERT_NE(X.Table<TXiDatesStage>()->Creer({0, Stage, Debut, Debut + 4}), 0u);
    // The two link records do not share a layout: here the text comes before the rank, in the
    // teacher's link on the next line the rank comes before the text.
    ASSERT_NE(X.Table<TXiRelationStageMaitreDeStage>()->Creer({0, Stage, Maitre, u"Bien", 1}), 0u);
    ASSERT_NE(X.Table<TXiRelationStageProfesseur>()->Creer({0, Stage, Prof, 1, u"Sérieux"}), 0u);
    // The new base already holds dossier subjects, though this test has made none. The list is
    // checked before front() is called on it.
    const TCardinalDynArray Objets = X.Table<TXiObjetDossier>()->ListeNumeros();
    ASSERT_FALSE(Objets.empty());
    TypeSuiviStage SU;
    X.Table<TXiSuiviStage>()->InitialiserContenu(SU);
    SU.NumeroStage = Stage;
    SU.NumeroObjetDossier = Objets.front();
    SU.Date = 46001;
    SU.Commentaire = u"Visite";
    // The highest value a 32-bit Cardinal can hold, so it also shows that the field is stored at
    // full width: kept in fewer bits it would come back as another number.
    SU.NumeroLettreType = 0xFFFFFFFF;
    ASSERT_NE(X.Table<TXiSuiviStage>()->Creer(SU), 0u);
    TypeSessionRencontre SR;
    X.Table<TXiSessionRencontre>()->InitialiserContenu(SR);
    SR.Libelle = u"Réunion de juin";
    SR.Jour = 46100;
    // Takes the first calendar period of the new base, made by nobody in this test; it counts on
    // the list not being empty.
    SR.NumeroPeriodeCalendrier = X.Table<TXiPeriodeCalendrier>()->ListeNumeros().front();
    const Cardinal NS = X.Table<TXiSessionRencontre>()->Creer(SR);
    TypeRencontre R;
    X.Table<TXiRencontre>()->InitialiserContenu(R);
    // The meeting names its session, student, class and teacher itself, whereas its subject and
    // its guardian are kept in relation tables and so need its number first.
    R.NumeroSessionRencontre = NS;
    R.NumeroEleve = Eleve;
    R.NumeroClasse = Classe;
    R.NumeroProfesseur = Prof;
    const Cardinal NR = X.Table<TXiRencontre>()->Creer(R);
    ASSERT_NE(NR, 0u);
    TypeMatiere Ma;
    X.Table<TXiMatiere>()->InitialiserContenu(Ma);
    Ma.Code = u"FRA";
    Ma.Libelle = u"Français";
    // The inner creation runs first, since its result is an argument of the outer one: the subject
    // exists before the relation that names it. The assertion looks at the relation's number
    // alone.
    ASSERT_NE(X.Table<TXiRelationRencontreMatiere>()->Creer({0, NR, X.Table<TXiMatiere>()->Creer(Ma), 0}), 0u);
    ASSERT_NE(X.Table<TXiRelationRencontreResponsable>()->Creer(
                  {0, NR, X.Table<TXiResponsable>()->ListeNumerosParIdent().front()}),
              0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Stages = *X.Table<TXiStage>();
  // One internship was made, so the list that follows has an element for front(), and any copy
  // made by a restart would show up as a second record.
  ASSERT_EQ(Stages.NombreArticles(), 1);
  const Cardinal Stage = Stages.ListeNumeros().front();
  const TypeStage T = Stages.Lire(Stage);
  EXPECT_EQ(T.Etat, ST_EnCours);
  // The offer is reached through the number kept in the internship, so this line checks both the
  // link and the text at its end.
  EXPECT_EQ(X.Table<TXiOffreDeStage>()->Lire(T.NumeroOffreDeStage).SujetDetaille, u"Vitrines");
  const TypeSessionDeStage S = X.Table<TXiSessionDeStage>()->Lire(T.NumeroSessionDeStage);
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->Lire(S.NumeroTypeDeStage).Libelle, u"En entreprise");
  // The kind stored in the session must be the very record that the table names as its default,
  // not another one with the same label.
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut(), S.NumeroTypeDeStage);
  // Filled by the call on the next line, which hands its result back through its last argument.
  TCardinalDynArray Classes;
  X.Table<TXiRelationSessionDeStageRessource>()->GetListeRessourcesDeGenre(T.NumeroSessionDeStage,
                                                                        TypeGenreRessource::Classe, Classes);
  // Compares whole lists, so a second class or a repeated link would fail as surely as a missing
  // one. The class number is looked up again by name in the reopened base.
  EXPECT_EQ(Classes, TCardinalDynArray{X.Table<TXiClasse>()->ChercherParNomExact(u"6A")});
  EXPECT_EQ(X.Table<TXiDatesSession>()->GetListeDatesDeSession(T.NumeroSessionDeStage).size(), 1u);
  const TCardinalDynArray Dates = X.Table<TXiDatesStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Dates.size(), 2u);
  // Index 1 must be the second range made. The ranges were created in the order of their dates, so
  // creation order and date order agree here and the check does not tell them apart.
  EXPECT_EQ(X.Table<TXiDatesStage>()->Lire(Dates[1]).DateDebut, 46020);
  EXPECT_EQ(X.Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(Stage).size(), 1u);
  const TCardinalDynArray Profs = X.Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Profs.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageProfesseur>()->Lire(Profs[0]).Appreciation, u"Sérieux");
  const auto& Suivis = *X.Table<TXiSuiviStage>();
  ASSERT_EQ(Suivis.NombreArticles(), 1);
  const TypeSuiviStage SU = Suivis.Lire(Suivis.ListeNumeros().front());
  EXPECT_EQ(SU.NumeroStage, Stage);
  EXPECT_EQ(SU.Commentaire, u"Visite");
  // The suffix keeps both sides unsigned in this comparison.
  EXPECT_EQ(SU.NumeroLettreType, 0xFFFFFFFFu);
  const auto& Rencontres = *X.Table<TXiRencontre>();
  ASSERT_EQ(Rencontres.NombreArticles(), 1);
  const Cardinal NR = Rencontres.ListeNumeros().front();
  EXPECT_EQ(X.Table<TXiSessionRencontre>()->Lire(Rencontres.Lire(NR).NumeroSessionRencontre).Libelle, u"Réunion de juin");
  EXPECT_EQ(X.Table<TXiRelationRencontreMatiere>()->NombreArticles(), 1);
  EXPECT_EQ(X.Table<TXiRelationRencontreResponsable>()->GetListeRelationsDeRencontre(NR).size(), 1u);
  // The list of types is written by hand: a table that a later change adds to this scenario is
  // checked here only once its type is added too.
  test::VerifierTablesStockees<TXiSujetDeStage, TXiTypeDeStage, TXiOffreDeStage, TXiSessionDeStage, TXiDatesSession,
                               TXiRelationSessionDeStageRessource, TXiStage, TXiDatesStage, TXiSuiviStage,
                               TXiRelationStageMaitreDeStage, TXiRelationStageProfesseur, TXiSessionRencontre,
                               TXiRencontre, TXiRelationRencontreMatiere, TXiRelationRencontreResponsable>(*Servie);
  Servie->Decharger();
}

// A punishment with its execution and postponement, a sanction, a dossier with two elements, an
// actor, a place and a subject, made by the server's code on a base made by the administration
// command, are there once the program has served the base twice and it is opened again, beside
// the built-in natures, actors, places and subjects made once; every slot of these tables is bound.
TEST_F(ProgrammeTablesStockeesVieScolaire, PunitionsSanctionsEtDossiersGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Petit", u"Paul", 42000, Eleve);
    // Finds the built-in nature by its origin code, so the punishment points at a record that the
    // base brought with it and that the test did not make.
    const Cardinal Retenue = X.Table<TXiNaturePunition>()->ChercherParOrigine(OCNP_Pre_Retenue);
    auto& Objets = *X.Table<TXiObjetDossier>();
    // The OCOD_Utilisateur origin marks this subject as a user's, next to the built-in ones. The
    // place and the actor below are marked in the same way, each with the code of its own table.
    const Cardinal Objet = Objets.Creer({0, OCOD_Utilisateur, CD_Comportement, u"Bavardage", false, 0x00FF00});
    auto& Lieux = *X.Table<TXiLieuDossier>();
    const Cardinal Lieu = Lieux.Creer({0, OCLD_Utilisateur, LD_VieScolaire, u"Préau"});
    const Cardinal Acteur = X.Table<TXiActeurDossier>()->Creer({0, OCAD_Utilisateur, u"Le surveillant"});
    TypePunition P;
    X.Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Retenue;
    P.NumeroObjetDossier = Objet;
    P.DateDemande = 46000.5;
    P.Circonstance = u"En étude";
    const Cardinal Punition = X.Table<TXiPunition>()->Creer(P);
    // The postponement is created before the execution, because the execution holds its number.
    // Nothing in it names the punishment: the two are joined through the execution alone.
    TypeReportPunition R;
    X.Table<TXiReportPunition>()->InitialiserContenu(R);
    R.DateReport = 46010;
    R.NumeroLieuDossier = Lieu;
    const Cardinal Report = X.Table<TXiReportPunition>()->Creer(R);
    TypeProgrammationPunition E;
    X.Table<TXiProgrammationPunition>()->InitialiserContenu(E);
    E.NumeroPunition = Punition;
    E.DateExecution = 46005;
    // 0.125 is a power of two, one eighth, so it has an exact binary form and the strict
    // comparison after the reopening involves no rounding.
    E.DureeExecution = TypeDuree{0.125};
    E.Etat = EP_Effectuee;
    E.NumeroReportPunition = Report;
    ASSERT_NE(X.Table<TXiProgrammationPunition>()->Creer(E), 0u);
    auto& NaturesS = *X.Table<TXiNatureSanction>();
    TypeSanction S;
    X.Table<TXiSanction>()->InitialiserContenu(S);
    S.NumeroEleve = Eleve;
    S.NumeroObjetDossier = Objet;
    // This table is searched through a general helper that is given the index by origin, whereas
    // the natures of punishment have a search method of their own.
    S.NumeroNatureSanction = ArticleDOrigine(NaturesS, NaturesS.FIndexOrigine, OCNS_Pre_Avertissement);
    S.Commentaire = u"Premier avertissement";
    // The length is a number and a unit in separate fields: 2 with DS_Semaine is two weeks. One
    // without the other would not say how long the sanction lasts.
    S.Duree = 2;
    S.GenreDuree = DS_Semaine;
    const Cardinal Sanction = X.Table<TXiSanction>()->Creer(S);
    TypeDossier D;
    X.Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = Eleve;
    D.NumeroObjetDossier = Objet;
    D.NumeroLieuDossier = Lieu;
    // The witness is stored as the number of an actor, so the actor made above must exist by now.
    D.NumeroTemoin = Acteur;
    D.Commentaire = u"Incident";
    const Cardinal Dossier = X.Table<TXiDossier>()->Creer(D);
    auto& Elements = *X.Table<TXiElementDossier>();
    // An element points at its object by kind and number together. Punishments and sanctions are
    // numbered in separate tables and may well carry the same number, so the kind is what tells
    // them apart. Both objects and the dossier must exist before this line.
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Punition, Punition, true}), 0u);
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Sanction, Sanction, false}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  // No nature was added, so 4 and 6 are the built-in ones by themselves. In the next three sums
  // the 1 is the record made above. Built-in records made a second time would give 8 natures of
  // punishment, or 39 subjects in place of 20.
  EXPECT_EQ(X.Table<TXiNaturePunition>()->NombreArticles(), 4u);
  EXPECT_EQ(X.Table<TXiNatureSanction>()->NombreArticles(), 6u);
  EXPECT_EQ(X.Table<TXiActeurDossier>()->NombreArticles(), 3u + 1);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->NombreArticles(), 9u + 1);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NombreArticles(), 19u + 1);
  // Asks the table for one particular built-in subject; 0 would mean that it was not found again
  // after the restarts.
  EXPECT_NE(X.Table<TXiObjetDossier>()->NumeroEnvoiCourrier(), 0u);
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Petit", u"Paul", 42000);
  ASSERT_NE(Eleve, 0u);
  const auto& Punitions = *X.Table<TXiPunition>();
  ASSERT_EQ(Punitions.NombreArticles(), 1u);
  const Cardinal Punition = Punitions.ListeNumeros()[0];
  const TypePunition P = Punitions.Lire(Punition);
  EXPECT_EQ(P.NumeroEleve, Eleve);
  EXPECT_EQ(P.Circonstance, u"En étude");
  EXPECT_EQ(X.Table<TXiNaturePunition>()->Lire(P.NumeroNaturePunition).OrigineCreation, OCNP_Pre_Retenue);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->Lire(P.NumeroObjetDossier).Libelle, u"Bavardage");
  const auto& Executions = *X.Table<TXiProgrammationPunition>();
  const TCardinalDynArray DeLaPunition = Executions.GetListeProgrammationsDePunition(Punition);
  // One execution was made, so one is expected; the size must be known before element 0 is read.
  ASSERT_EQ(DeLaPunition.size(), 1u);
  const TypeProgrammationPunition E = Executions.Lire(DeLaPunition[0]);
  EXPECT_EQ(E.Etat, EP_Effectuee);
  EXPECT_EQ(E.DureeExecution.FValeur, 0.125);
  // Must hold before the next line, which reads the postponement with this number. It is the only
  // path from the punishment to its postponement.
  ASSERT_NE(E.NumeroReportPunition, 0u);
  const TypeReportPunition R = X.Table<TXiReportPunition>()->Lire(E.NumeroReportPunition);
  EXPECT_EQ(R.DateReport, 46010);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->Lire(R.NumeroLieuDossier).Nom, u"Préau");
  const auto& Sanctions = *X.Table<TXiSanction>();
  const TCardinalDynArray DeLEleve = Sanctions.GetListeSanctionsDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).Commentaire, u"Premier avertissement");
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).GenreDuree, DS_Semaine);
  const TCardinalDynArray Dossiers = X.Table<TXiDossier>()->GetListeDossiersDEleve(Eleve);
  ASSERT_EQ(Dossiers.size(), 1u);
  const TypeDossier D = X.Table<TXiDossier>()->Lire(Dossiers[0]);
  EXPECT_EQ(D.Commentaire, u"Incident");
  EXPECT_EQ(X.Table<TXiActeurDossier>()->Lire(D.NumeroTemoin).Nom, u"Le surveillant");
  const auto& Elements = *X.Table<TXiElementDossier>();
  const TCardinalDynArray DuDossier = Elements.GetListeElementsDeDossier(Dossiers[0]);
  ASSERT_EQ(DuDossier.size(), 2u);
  // The search in the other direction, from the object to the elements that quote it. Asking with
  // the kind keeps a sanction of the same number out of the answer.
  EXPECT_EQ(Elements.GetListeElementsDe(Punition, GE_Punition).size(), 1u);
  // DeLEleve[0] is the sanction's number as found in the reopened base, so this also ties the
  // element to the sanction that belongs to the student.
  EXPECT_EQ(Elements.GetListeElementsDe(DeLEleve[0], GE_Sanction).size(), 1u);
  test::VerifierTablesStockees<TXiPunition, TXiProgrammationPunition, TXiReportPunition, TXiSanction,
                               TXiNaturePunition, TXiNatureSanction, TXiDossier, TXiElementDossier,
                               TXiActeurDossier, TXiLieuDossier, TXiObjetDossier>(*Servie);
  Servie->Decharger();
}

// A teacher's timetable violation and its link to a course with a second
// course, made by the tables' checked creations on a base made by the administration command (no
// service creates them over the network), are there once the program has served the base twice
// and it is opened again; both tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, ViolationEtSesCoursGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Durand", u"Claire", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    // Both courses are made from this same C, so they are alike in content and differ by number
    // alone.
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    const Cardinal Second = X.Table<TXiCours>()->Creer(C);
    // Everything starts at zero. Only a few cells of the arrays are set below, and the rest go
    // into the base as zero.
    TypeViolation V{};
    V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    V.FIdentite.FNumeroRessource = Professeur;
    V.FIdentite.FPremierJour = 1;
    V.FIdentite.FDernierJour = 3;
    V.FIdentite.FPlage = pvMatin;
    V.FIdentite.FDiagnostic = DiagOrdreHebdo;
    // The interval takes in both its ends: after the reopening the check asks for 5, its upper
    // bound.
    V.FDomaineViole.InclureIntervalle(2, 5);
    // The same index, 4, is used in both weekly arrays, the second having one more dimension. The
    // values 2 and 3 differ, so one array read in place of the other would be noticed.
    V.FNbComplicesHebdo[4] = 2;
    V.FQuantiteHebdo[4][0] = 3;
    V.FDureeDP = 2;
    const Cardinal Violation = X.Table<TXiViolation>()->Creer(V);
    ASSERT_NE(Violation, 0u);
    TypeRelationViolationCours L{};
    L.FNumeroViolation = Violation;
    // The course is given as its own father here, and the second course likewise on the next line.
    // The test after this one leaves the father out and lets the creation supply it.
    L.FNumeroCours = L.FNumeroCoursPere = Cours;
    L.FContribution.FNumeroCompliceEsclave = L.FContribution.FNumeroPereDeCompliceEsclave = Second;
    L.FContribution.FQuantiteContribuee[0] = 1;
    ASSERT_NE(X.Table<TXiRelationViolationCours>()->Creer(L), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Violations = *X.Table<TXiViolation>();
  const TCardinalDynArray NV = Violations.ListeNumeros();
  ASSERT_EQ(NV.size(), 1u);
  const TypeViolation V = Violations.Lire(NV[0]);
  EXPECT_EQ(V.FIdentite.FGenreRessource, TypeGenreRessource::Professeur);
  // The violation names its teacher by number, so the expected number is found from the teacher's
  // name in the reopened base.
  EXPECT_EQ(V.FIdentite.FNumeroRessource, X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Durand", u"Claire"));
  EXPECT_EQ(V.FIdentite.FDiagnostic, DiagOrdreHebdo);
  EXPECT_EQ(V.FIdentite.FDernierJour, 3);
  EXPECT_TRUE(V.FDomaineViole.Contient(5));
  EXPECT_EQ(V.FNbComplicesHebdo[4], 2);
  EXPECT_EQ(V.FQuantiteHebdo[4][0], 3);
  EXPECT_EQ(V.FDureeDP, 2u);
  const auto& Liens = *X.Table<TXiRelationViolationCours>();
  const TCardinalDynArray NL = Liens.GetListeRelationsDeViolation(NV[0]);
  ASSERT_EQ(NL.size(), 1u);
  const TypeRelationViolationCours L = Liens.Lire(NL[0]);
  EXPECT_NE(L.FNumeroCours, 0u);
  // The course numbers from the creation are gone, so the link is checked by how its fields
  // relate: father equal to course, accomplice different from course, accomplice's father equal to
  // accomplice. With the non-zero check above, that reproduces the pattern given at creation.
  EXPECT_EQ(L.FNumeroCoursPere, L.FNumeroCours);
  EXPECT_NE(L.FContribution.FNumeroCompliceEsclave, L.FNumeroCours);
  EXPECT_EQ(L.FContribution.FNumeroPereDeCompliceEsclave, L.FContribution.FNumeroCompliceEsclave);
  EXPECT_EQ(L.FContribution.FQuantiteContribuee[0], 1);
  test::VerifierTablesStockees<TXiViolation, TXiRelationViolationCours>(*Servie);
  Servie->Decharger();
}

// A violation and its relation to a course made through the violations' service, kept with
// the relation's fathers after the program served the base twice more.
TEST_F(ProgrammeTablesStockeesVieScolaire, ViolationFaiteParLeServiceGardeeApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Martin", u"Paul", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeViolation V{};
    V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    V.FIdentite.FNumeroRessource = Professeur;
    V.FIdentite.FPlage = pvSoir;
    V.FIdentite.FDiagnostic = DiagOrdreHebdo;
    V.FDureeDP = 6;
    // Held in a variable because two calls follow on the same service. The violation comes first,
    // its number being needed by the relation.
    const TRef<IServiceViolation> Service = GetServiceViolation(AServie.GetListeProxies());
    Cardinal Violation = 0;
    Service->CreerSurModele(V, Violation);
    TypeRelationViolationCours L{};
    L.FNumeroViolation = Violation;
    // The father is left at 0 by the braces. The check after the restarts wants it equal to the
    // course, so it has to be filled in when the relation is created.
    L.FNumeroCours = Cours;
    L.FContribution.FQuantiteContribuee[0] = 2;
    Cardinal Relation = 0;
    Service->CreerRelationCoursSurModele(L, Relation);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray NV = X.Table<TXiViolation>()->ListeNumeros();
  ASSERT_EQ(NV.size(), 1u);
  EXPECT_EQ(X.Table<TXiViolation>()->Lire(NV[0]).FDureeDP, 6u);
  // pvSoir is set here where the previous test uses pvMatin, so between them the two tests store
  // two different values of this field.
  EXPECT_EQ(X.Table<TXiViolation>()->Lire(NV[0]).FIdentite.FPlage, pvSoir);
  const TCardinalDynArray NL = X.Table<TXiRelationViolationCours>()->GetListeRelationsDeViolation(NV[0]);
  // One relation was made for this violation; its presence must be certain before element 0 is
  // read.
  ASSERT_EQ(NL.size(), 1u);
  const TypeRelationViolationCours L = X.Table<TXiRelationViolationCours>()->Lire(NL[0]);
  EXPECT_EQ(L.FNumeroCoursPere, L.FNumeroCours);
  EXPECT_EQ(L.FContribution.FQuantiteContribuee[0], 2);
  Servie->Decharger();
}

// A medical act and a user's symptom made through the published list's proxies by their wire
// indexes, the act then renamed, are there once the program has served the base twice more, beside
// the seven built-in symptoms, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, ActeEtSymptomeMedicauxParLesProxiesGardesApresRedemarrage) {
  // Lives outside the lambda because it links two stages: the lambda prepares the calls while the
  // base is open, and they are sent later to the program serving the finished base.
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // The act to rename is made here through the service so that the calls below can name it.
    Cardinal Acte = 0;
    GetServiceActeMedical(Liste)->Creer(u"Pansement", Acte);
    // Prepares a call without making it: the operation's name is turned into its index in the
    // published list and the values into the bytes to send, and both are kept for later. The names
    // are plain text, so a misspelt one passes the compiler and shows up when the test runs.
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceActeMedical::IID, "Creer", {essai::V("ALibelle", String(u"Attelle"))});
    // The number of an act created during the preparation is written into a call made later, which
    // works because the program serves that same base and the act keeps its number there.
    Appel(IServiceActeMedical::IID, "ModifierLibelle",
          {essai::V("ANumeroActeMedical", Acte), essai::V("ALibelle", String(u"Pansement compressif"))});
    Appel(IServiceSymptomeMedical::IID, "Creer", {essai::V("ALibelle", String(u"Toux"))});
  });
  // Checks that the lambda ran to its end and recorded its three calls. With fewer, the checks on
  // the reopened base would fail for a reason that is harder to see.
  ASSERT_EQ(Appels.size(), 3u);
  // An ASSERT that fails inside the helper returns from the helper alone; the macro turns that
  // into the end of this test too. The lambda receives the base's bytes before and after, and they
  // must differ, or a call was answered without anything being written.
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Actes = *X.Table<TXiActeMedical>();
  // Two acts and not three: "Attelle" was added and "Pansement" was renamed where it stood.
  EXPECT_EQ(Actes.NombreArticles(), 2u);
  EXPECT_NE(Actes.NumeroDeLibelle(u"Attelle"), 0u);
  EXPECT_NE(Actes.NumeroDeLibelle(u"Pansement compressif"), 0u);
  // The old label must lead nowhere. Together with the count of 2, this shows that the rename
  // changed the record and did not add another beside it.
  EXPECT_EQ(Actes.NumeroDeLibelle(u"Pansement"), 0u);
  const auto& Symptomes = *X.Table<TXiSymptomeMedical>();
  // The 7 symptoms that the first test finds in an untouched base, and "Toux".
  EXPECT_EQ(Symptomes.NombreArticles(), 8u);
  const Cardinal Toux = Symptomes.NumeroDeLibelle(u"Toux");
  ASSERT_NE(Toux, 0u);
  // The call gave a label and nothing else, so the user origin was set by the creation itself.
  EXPECT_EQ(Symptomes.Lire(Toux).OrigineCreation, OCSM_Utilisateur);
  test::VerifierTablesStockees<TXiActeMedical, TXiSymptomeMedical>(*Servie);
  Servie->Decharger();
}

// A boarding absence of a student made through the published list's proxy by its wire
// index is there with its follow-up once the program has served the base twice more.
TEST_F(ProgrammeTablesStockeesVieScolaire, AbsenceInternatParLeProxyGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  // Worked out here, outside the lambda, because the same day is needed for the call and again for
  // the checks.
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    // The absence runs from Monday 14 to Thursday 17 December, the end being given as the start
    // plus 3 days.
    auto [Indice, Entree] = essai::EntreeOperation(
        *Liste, IServiceAbsenceInternat::IID, "Creer",
        {essai::V("ANumeroEleve", Eleve), essai::V("ADateDebutAbsence", Lundi), essai::V("ADateFinAbsence", Lundi + 3)});
    Appels.push_back({IServiceAbsenceInternat::IID, Indice, std::move(Entree)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceInternat>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const TypeAbsenceInternat A = Absences.Lire(Absences.ListeNumeros().front());
  // The student's number was fixed inside the lambda, so the expected one is found again by name
  // and birth date.
  EXPECT_EQ(A.NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(A.DateDebut, Lundi);
  EXPECT_EQ(A.DateFin, Lundi + 3);
  // The test never asks for a follow-up: it comes with the creation of the absence. The follow-up
  // table serves several kinds of absence, so the search needs the kind as well as the number, or
  // a meal absence with the same number could be mistaken for this one.
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Absences.ListeNumeros().front(), GAR_AbsenceInternat).size(),
            1u);
  test::VerifierTablesStockees<TXiAbsenceInternat, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A sanction, a dossier, a place, a subject, an actor, an exemption and a status made through the
// published list's proxies by their wire indexes are there once the program has served the base
// twice more.
TEST_F(ProgrammeTablesStockeesVieScolaire, DossiersSanctionDispenseEtStatutParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    // This subject is made straight away and not by a recorded call, because the sanction and the
    // dossier below must write its number into their own calls. The nature and the school subject
    // are made here for the same reason.
    TypeObjetDossier O;
    X.Table<TXiObjetDossier>()->InitialiserContenu(O);
    O.Libelle = u"Objet de l'essai";
    const Cardinal Objet = X.Table<TXiObjetDossier>()->Creer(O);
    TypeNatureSanction N;
    X.Table<TXiNatureSanction>()->InitialiserContenu(N);
    N.Libelle = u"Nature de l'essai";
    N.GenreSanction = GS_Blame;
    const Cardinal Nature = X.Table<TXiNatureSanction>()->Creer(N);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"Matière de l'essai";
    M.Code = u"MESSAI";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    // Records a call for later, in the order in which they are added. No call below needs the
    // number of a record made by another one, since that number would not be known yet.
    const auto Ajouter = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    TypeObjetDossier Nouveau = O;
    // The copy keeps the content of a subject already stored; its number is put back to 0 so that
    // it is sent as a new record and not as the one it was copied from.
    Nouveau.Ident = 0;
    Nouveau.Libelle = u"Objet du réseau";
    Ajouter(IServiceObjetDossier::IID, "Creer", {essai::V("AObjetDossier", Nouveau)});
    Ajouter(IServiceLieuDossier::IID, "Creer", {essai::V("AGenreLieu", LD_VieScolaire), essai::V("ANom", String(u"Préau"))});
    Ajouter(IServiceActeurDossier::IID, "Creer",
            {essai::V("AActeurDossier", TypeActeurDossier{0, OCAD_Utilisateur, u"Le surveillant"})});
    TypeSanction S;
    X.Table<TXiSanction>()->InitialiserContenu(S);
    S.NumeroEleve = Eleve;
    S.NumeroNatureSanction = Nature;
    S.NumeroObjetDossier = Objet;
    // Two dates are given and no length. From 10 to 12 March with both ends counted makes 3 days,
    // the length expected after the reopening.
    S.DateDebut = EncodeDate(2027, 3, 10);
    S.DateFin = EncodeDate(2027, 3, 12);
    Ajouter(IServiceSanction::IID, "Creer", {essai::V("ASanction", S)});
    TypeDossier D;
    X.Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = Eleve;
    D.NumeroObjetDossier = Objet;
    D.Commentaire = u"Dans la cour";
    // The dossier goes whole, as a filled record, through an operation with a different name from
    // the Creer used around it.
    Ajouter(IServiceDossier::IID, "CreerSurModele", {essai::V("ADossier", D)});
    Ajouter(IServiceDispense::IID, "Creer",
            {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroMatiere", Matiere),
             essai::V("ADateDebut", EncodeDate(2027, 1, 4)), essai::V("ADateFin", EncodeDate(2027, 1, 29)),
             essai::V("ACommentaire", String(u"Certificat"))});
    Ajouter(IServiceStatutEleve::IID, "Creer", {essai::V("ALibelleLong", String(u"Scolaire"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000);
  // Takes the first record of a table. front() needs a list that is not empty, so each use below
  // comes after an ASSERT on the number of records.
  const auto Premier = [](const auto& ATable) { return ATable.Lire(ATable.ListeNumeros().front()); };
  // The record of ATable whose field is AValeur, made by a call (the built-in ones aside).
  const auto Trouve = [](const auto& ATable, auto AChamp, const String& AValeur) {
    // Reads the records one after the other and compares the field chosen through a pointer to
    // member, which lets the same search serve tables with different record types.
    for (const Cardinal N : ATable.ListeNumeros())
      if (ATable.Lire(N).*AChamp == AValeur) return true;
    return false;
  };
  // These three tables also hold built-in records, so the new one is looked for by its text; the
  // first record of the table could be any of the others.
  EXPECT_TRUE(Trouve(*X.Table<TXiObjetDossier>(), &TypeObjetDossier::Libelle, u"Objet du réseau"));
  EXPECT_TRUE(Trouve(*X.Table<TXiLieuDossier>(), &TypeLieuDossier::Nom, u"Préau"));
  EXPECT_TRUE(Trouve(*X.Table<TXiActeurDossier>(), &TypeActeurDossier::Nom, u"Le surveillant"));
  ASSERT_EQ(X.Table<TXiSanction>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiSanction>()).NumeroEleve, Eleve);
  // Not a value that was sent: the length was derived from the two dates, 10, 11 and 12 March.
  EXPECT_EQ(Premier(*X.Table<TXiSanction>()).Duree, Single(3));
  ASSERT_EQ(X.Table<TXiDossier>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiDossier>()).Commentaire, u"Dans la cour");
  ASSERT_EQ(X.Table<TXiDispense>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiDispense>()).NumeroEleve, Eleve);
  ASSERT_EQ(X.Table<TXiStatutEleve>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiStatutEleve>()).LibelleLong, u"Scolaire");
  test::VerifierTablesStockees<TXiObjetDossier, TXiLieuDossier, TXiActeurDossier, TXiSanction, TXiDossier, TXiDispense,
                               TXiStatutEleve>(*Servie);
  Servie->Decharger();
}

// A student's meal absence and a change of the date's half-board control, made through the
// published list's proxies by their wire indexes, are there once the program has served the base
// twice more: the absence with its follow-up, the counts it moved, the evening's lock.
TEST_F(ProgrammeTablesStockeesVieScolaire, AbsenceRepasEtControleDemiPensionParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  // Used both as the argument of the call and as the expected value, so the set of three states
  // must come back complete and with nothing added.
  const TypeSetEtatAbsenceRepas Manque{EAR_Prevue, EAR_Effective, EAR_Validee};
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi, Manque](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Controle = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    // The control of that day must be there before the absence is sent, because the absence is to
    // lower its counts. The midday meals start from 30.
    GetServiceControleDemiPension(Liste)->Creer(Lundi, 0, false, RepasMidi, 30, 30, 0, 30, 0, Controle);
    auto [Indice, Entree] = essai::EntreeOperation(
        *Liste, IServiceAbsenceRepas::IID, "Creer",
        {essai::V("ANumeroEleve", Eleve), essai::V("ADateRepas", Lundi), essai::V("AGenreRepas", RepasMidi),
         essai::V("ASetEtatRepas", Manque)});
    Appels.push_back({IServiceAbsenceRepas::IID, Indice, std::move(Entree)});
    // The second pair needs names of its own, since both pairs are declared in the same scope.
    auto [IndiceControle, EntreeControle] = essai::EntreeOperation(
        *Liste, IServiceControleDemiPension::IID, "ModifierVerrouillageDemiPension",
        {essai::V("ANumeroControleDemiPension", Controle), essai::V("AVerrouille", true),
         essai::V("AGenreRepas", Cardinal(RepasSoir)), essai::V("ANbrInscrits", Cardinal(25)),
         essai::V("ANbrAPreparer", Cardinal(24)), essai::V("ANbrServis", Cardinal(23))});
    Appels.push_back({IServiceControleDemiPension::IID, IndiceControle, std::move(EntreeControle)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceRepas>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(Absences.Lire(A).DateRepas, Lundi);
  // The states are kept per meal; the midday entry alone was sent, and it is compared as a whole
  // set.
  EXPECT_EQ(Absences.Lire(A).GenreAbsenceRepas[RepasMidi], Manque);
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_AbsenceRepas).size(), 1u);
  const auto& Controles = *X.Table<TXiControleDemiPension>();
  ASSERT_EQ(Controles.NombreArticles(), 1u);
  // There is one control for the date, and it is found by that date, the value it was created
  // with.
  const TypeControleDemiPension C = Controles.Lire(Controles.GetNumeroControle(Lundi));
  // 30 less the one absent student. The test sent no such count: the creation of the absence took
  // the meal off the control.
  EXPECT_EQ(C.NombreRepasAPreparer[RepasMidi], 29u);
  EXPECT_EQ(C.NombreRepasServis[RepasMidi], 29u);
  EXPECT_TRUE(C.Verrouille[RepasSoir]);
  // The lock was asked for the evening, so midday must have stayed open: the lock is kept per meal
  // like the counts.
  EXPECT_FALSE(C.Verrouille[RepasMidi]);
  EXPECT_EQ(C.NombreInscrits[RepasSoir], 25u);
  EXPECT_EQ(C.NombreRepasAPreparer[RepasSoir], 24u);
  EXPECT_EQ(C.NombreRepasServis[RepasSoir], 23u);
  test::VerifierTablesStockees<TXiAbsenceRepas, TXiControleDemiPension, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A student absence that a client makes through the published list's proxy by its wire index, on
// a whole day ahead for a half-boarder, is there once the program has served the base twice more,
// with its follow-up and the midday meal forecast it planned.
TEST_F(ProgrammeTablesStockeesVieScolaire, AbsenceEleveAvecSuiviEtPrevisionRepasGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  // Set inside the lambda and read again by the checks, so the lambda takes them by reference.
  // They depend on the year and the grid of the new base and cannot be known before it exists.
  TDateTime Jour = 0;
  Cardinal Debut = 0, Fin = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Regime = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    // The scheme covers the midday meal and must be given to the student before the absence is
    // sent, since the meal forecast expected at the end comes from it.
    GetServiceRegimeEleve(Liste)->Creer(u"Demi-pension du midi", TypeRepasEleve{RepasMidi}, false, Regime);
    GetServiceEleve(Liste)->ModifierRegimeEleve(Eleve, Regime, false);
    // The first open day at least a week ahead, within the year.
    const TParametresGrille& Grille = *X.Parametres<TParametresGrille>();
    // Starts from today at midnight, or from the year's first date if that is later, and adds 7
    // days; the loop then moves on to an open day. Should that day be a closed Sunday before an
    // open Monday, for example, Jour moves by one. The day depends on when the test is run.
    Jour = std::max(std::trunc(Now()), X.Parametres<TParametresAnnee>()->GetPremiereDate()) + 7;
    while (!Grille.EstJourOuvre(Jour)) Jour += 1;
    // The loop has no bound of its own, so this checks that the day found is still within the year
    // before it is turned into slots.
    ASSERT_LE(Jour, X.Parametres<TParametresAnnee>()->GetDerniereDate());
    Debut = Cardinal(X.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(Jour));
    // Both ends are included, hence the minus 1: with 20 slots a day, a start at 700 gives an end
    // at 719. Without it the absence would run into the first slot of the next day.
    Fin = Debut + Cardinal(Grille.PlacesParJour()) - 1;
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    A.PlaceDebut = Debut;
    A.PlaceFin = Fin;
    auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceAbsenceEleve::IID, "Creer",
                                                   {essai::V("AAbsenceEleve", A), essai::V("AAffecterStatutMotif", true)});
    Appels.push_back({IServiceAbsenceEleve::IID, Indice, std::move(Entree)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000);
  const auto& Absences = *X.Table<TXiAbsenceEleve>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).NumeroEleve, Eleve);
  EXPECT_EQ(Absences.Lire(A).PlaceDebut, Debut);
  EXPECT_EQ(Absences.Lire(A).PlaceFin, Fin);
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_Absence).size(), 1u);
  const auto& Repas = *X.Table<TXiAbsenceRepas>();
  // Looks for the meal record by student and date. No call asked for it, so finding one shows that
  // the absence planned it.
  const Cardinal Prevision = Repas.GetNumeroAbsenceRepas(Eleve, Jour);
  ASSERT_NE(Prevision, 0u);
  // Asks whether the forecast state is in the set, not whether it is the whole set, so other
  // states beside it would not fail the check.
  EXPECT_TRUE(Repas.Lire(Prevision).GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue));
  test::VerifierTablesStockees<TXiAbsenceEleve, TXiSuiviAbsenceRetard, TXiAbsenceRepas>(*Servie);
  Servie->Decharger();
}

// A punishment with its execution tied to a postponement and a punishment nature made through the
// published list's services, the execution marked served and a sanction nature made through the
// proxies by their wire indexes: all there once the program has served the base twice more.
TEST_F(ProgrammeTablesStockeesVieScolaire, PunitionExecutionReportEtNaturesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Faite = EncodeDate(2026, 12, 15);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Faite](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Nature = 0, Punition = 0, Report = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    GetServiceNaturePunition(Liste)->Creer(u"Retenue du mercredi", GP_Retenues, Nature);
    TypePunition P;
    X.Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Nature;
    P.Circonstance = u"Insolence";
    // Creating the punishment this way also makes its execution: nothing else here creates one,
    // yet the list of its executions is read with front() two lines below.
    GetServicePunition(Liste)->CreerSurModele(P, false, 0, Punition);
    GetServiceReportPunition(Liste)->Creer(EncodeDate(2026, 12, 16), Report);
    const Cardinal Execution = X.Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(Punition).front();
    // Ties the postponement to the execution and not to the punishment. It is done here, before
    // the calls are sent, because both numbers are at hand.
    GetServiceProgrammationPunition(Liste)->ModifierReportPunition(Execution, Report);
    // The call gives a date of completion and no state. The state is expected to follow from it,
    // as the checks after the reopening show.
    auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceProgrammationPunition::IID, "ModifierDateRealisation",
                                                   {essai::V("ANumeroProgrammationPunition", Execution),
                                                    essai::V("ADateRealisation", Faite)});
    Appels.push_back({IServiceProgrammationPunition::IID, Indice, std::move(Entree)});
    auto [IndiceNature, EntreeNature] = essai::EntreeOperation(
        *Liste, IServiceNatureSanction::IID, "Creer",
        {essai::V("ALibelle", String(u"Rappel à l'ordre")), essai::V("AGenre", GS_Avertissement)});
    Appels.push_back({IServiceNatureSanction::IID, IndiceNature, std::move(EntreeNature)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Punitions = *X.Table<TXiPunition>();
  ASSERT_EQ(Punitions.NombreArticles(), 1u);
  const Cardinal N = Punitions.ListeNumeros().front();
  const TypePunition P = Punitions.Lire(N);
  EXPECT_EQ(P.NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(P.Circonstance, u"Insolence");
  EXPECT_EQ(X.Table<TXiNaturePunition>()->Lire(P.NumeroNaturePunition).Libelle, u"Retenue du mercredi");
  const TCardinalDynArray Executions = X.Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(N);
  ASSERT_EQ(Executions.size(), 1u);
  const TypeProgrammationPunition E = X.Table<TXiProgrammationPunition>()->Lire(Executions.front());
  EXPECT_EQ(E.DateRealisation, Faite);
  // EP_Effectuee was never sent: setting the date moved the execution to this state, and the state
  // was stored with it.
  EXPECT_EQ(E.Etat, EP_Effectuee);
  ASSERT_NE(E.NumeroReportPunition, 0u);
  EXPECT_EQ(X.Table<TXiReportPunition>()->Lire(E.NumeroReportPunition).DateReport, EncodeDate(2026, 12, 16));
  const auto& Natures = *X.Table<TXiNatureSanction>();
  bool Trouvee = false;
  // Label and kind must match on the same record; checking them separately could be satisfied by
  // two different natures.
  for (const Cardinal S : Natures.ListeNumeros())
    Trouvee = Trouvee || (Natures.Lire(S).Libelle == u"Rappel à l'ordre" && Natures.Lire(S).GenreSanction == GS_Avertissement);
  EXPECT_TRUE(Trouvee);
  test::VerifierTablesStockees<TXiPunition, TXiProgrammationPunition, TXiReportPunition, TXiNaturePunition,
                               TXiNatureSanction>(*Servie);
  Servie->Decharger();
}

// The three kinds of reasons made through the proxies by their wire indexes (a resource reason on
// a model, a lateness reason then made a dispensation): there once the program has served the
// base twice more.
TEST_F(ProgrammeTablesStockeesVieScolaire, MotifsParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  // Called on the type and not on a table, so the model can be prepared before any base exists. It
  // starts from the defaults of a user's reason, and the fields below change part of them.
  TypeMotifAbsenceRessource Sortie = TXiMotifAbsenceRessource::GetArticlePreExistant(OCMAR_Utilisateur);
  Sortie.Libelle = u"Sortie au musée";
  Sortie.CouleurMotif = 0x123456;
  // One entry of a table with a status per kind of resource. The others keep the model's values
  // and are compared with them at the end.
  Sortie.StatutMotif[TypeGenreRessource::Professeur] = Accompagnateur;
  Sortie.StatutDEP = depSystemeEducatif;
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Sortie](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Retard = 0;
    GetServiceMotifRetard(Liste)->Creer(u"Bus en retard", Retard);
    // Prepares a call and keeps it for later. The lateness reason is created above and not through
    // here, because the call that changes it has to quote its number.
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceMotifAbsenceEleve::IID, "Creer", {essai::V("ALibelle", String(u"Rendez-vous médical"))});
    Appel(IServiceMotifAbsenceRessource::IID, "CreerSurModele", {essai::V("AMotifAbsence", Sortie)});
    Appel(IServiceMotifRetard::IID, "ModifierDispense",
          {essai::V("ANumeroMotifRetard", Retard), essai::V("ADispense", Boolean(true))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto DeLibelle = [](const auto& ATable, const String& ALibelle) {
    // Goes through the table until a record has the label. Labels are not shown to be unique, so
    // the first match in the order of the list is the one returned.
    for (const Cardinal N : ATable.ListeNumeros())
      if (ATable.Lire(N).Libelle == ALibelle) return N;
    // The cast matters: both returns must have the same type for the lambda's return type to be
    // deduced, and a bare 0 would be an int.
    return Cardinal(0);
  };
  const auto& Eleves = *X.Table<TXiMotifAbsenceEleve>();
  EXPECT_NE(DeLibelle(Eleves, u"Rendez-vous médical"), 0u);
  const auto& Ressources = *X.Table<TXiMotifAbsenceRessource>();
  const Cardinal R = DeLibelle(Ressources, u"Sortie au musée");
  ASSERT_NE(R, 0u);
  const TypeMotifAbsenceRessource Lu = Ressources.Lire(R);
  EXPECT_EQ(Lu.CouleurMotif, 0x123456);
  // Compares the status table entry by entry for all kinds, so one changed on the way fails even
  // if the teachers' entry is right.
  EXPECT_TRUE(Lu.StatutMotif == Sortie.StatutMotif);
  EXPECT_EQ(Lu.StatutDEP, depSystemeEducatif);
  const auto& Retards = *X.Table<TXiMotifRetard>();
  const Cardinal L = DeLibelle(Retards, u"Bus en retard");
  ASSERT_NE(L, 0u);
  EXPECT_TRUE(Retards.Lire(L).Dispense);
  test::VerifierTablesStockees<TXiMotifAbsenceEleve, TXiMotifAbsenceRessource, TXiMotifRetard>(*Servie);
  Servie->Decharger();
}


// A meeting session and a meeting of a student with his teacher made through the served base's
// services, then by the proxies' wire indexes the meeting's subject, its guardian and its length:
// all there once the program has served the base twice more, the tables bound to their stored
// layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, RencontreEtSaSessionParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, Eleve = 0, Responsable = 0, Session = 0, Rencontre = 0;
    GetServiceProfesseur(Liste)->Creer(u"Martin", u"Paul", Professeur);
    GetServiceEleve(Liste)->Creer(u"Roux", u"Inès", 42000, Eleve);
    GetServiceResponsable(Liste)->Creer(u"Roux", u"Marc", u"", 0, Responsable);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Code = M.Libelle = u"HISTOIRE";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    // The session must exist before the meeting, which takes its number. Of these arguments, the
    // label, the true flag and GCMR_Toutes are the ones read back after the restarts.
    GetServiceSessionRencontre(Liste)->Creer(u"Rencontres de décembre", 46370, 1020, 120, 5,
                                             X.Table<TXiPeriodeCalendrier>()->NumeroPeriodeAnneeComplete(), true,
                                             GCMR_Toutes, Session);
    // The meeting is made here and not by a recorded call, since the three calls below all quote
    // its number. It is given no length, so the 15 read back can be traced to ModifierDuree.
    GetServiceRencontre(Liste)->Creer(Session, Eleve, Professeur, Rencontre);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationRencontreMatiere::IID, "Creer",
          {essai::V("ANumeroRencontre", Rencontre), essai::V("ANumeroMatiere", Matiere)});
    Appel(IServiceRelationRencontreResponsable::IID, "Creer",
          {essai::V("ANumeroRencontre", Rencontre), essai::V("ANumeroResponsable", Responsable)});
    Appel(IServiceRencontre::IID, "ModifierDuree", {essai::V("ANumeroRencontre", Rencontre), essai::V("ADuree", Cardinal(15))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Sessions = X.Table<TXiSessionRencontre>()->ListeNumeros();
  ASSERT_EQ(Sessions.size(), 1u);
  const TypeSessionRencontre S = X.Table<TXiSessionRencontre>()->Lire(Sessions[0]);
  EXPECT_EQ(S.Libelle, u"Rencontres de décembre");
  EXPECT_TRUE(S.DoublerDureeRencontreParDefaut);
  EXPECT_EQ(S.ChoixMatiereRencontre, GCMR_Toutes);
  const TCardinalDynArray Rencontres = X.Table<TXiRencontre>()->GetListeRencontresDeSession(Sessions[0]);
  ASSERT_EQ(Rencontres.size(), 1u);
  const TypeRencontre R = X.Table<TXiRencontre>()->Lire(Rencontres[0]);
  EXPECT_EQ(R.Duree, 15u);
  // Nothing in this test gives the meeting a place, and this must still be so after the restarts:
  // the stored value has to come back as the constant for none.
  EXPECT_EQ(R.Place, cPlaceRencontreAucune);
  // Returns the numbers of the subjects themselves, not of the relation records, so the next lines
  // can read the subject directly. The guardians' list below works in the same way.
  const TCardinalDynArray Matieres = X.Table<TXiRelationRencontreMatiere>()->GetListeMatieresOfficiellesDeRencontre(Rencontres[0]);
  ASSERT_EQ(Matieres.size(), 1u);
  EXPECT_EQ(X.Table<TXiMatiere>()->Lire(Matieres[0]).Code, u"HISTOIRE");
  const TCardinalDynArray Responsables = X.Table<TXiRelationRencontreResponsable>()->GetListeResponsablesDeRencontre(Rencontres[0]);
  ASSERT_EQ(Responsables.size(), 1u);
  EXPECT_EQ(X.Table<TXiResponsable>()->Lire(Responsables[0]).Nom, u"Roux");
  test::VerifierTablesStockees<TXiSessionRencontre, TXiRencontre, TXiRelationRencontreMatiere,
                               TXiRelationRencontreResponsable>(*Servie);
  Servie->Decharger();
}

// An internship session with its date range and its class, a subject and an offer of the default
// kind made through the proxies by their wire indexes (the class, the company and the session
// made beforehand): all there once the program has served the base twice more, their tables bound
// to their stored layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, SessionEtOffreDeStageParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Classe = 0, Session = 0, Sujet = 0;
    GetServiceClasse(Liste)->Creer(u"3A", false, Classe);
    // The class, the session, the subject and the company are made before the calls are prepared,
    // because the calls carry their numbers.
    GetServiceSessionDeStage(Liste)->Creer(u"Printemps", Session);
    GetServiceSujetDeStage(Liste)->Creer(u"Vente", Sujet);
    TypeEntreprise E;
    X.Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir";
    const Cardinal Entreprise = X.Table<TXiEntreprise>()->Creer(E);
    const Cardinal Type = X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // The dates go as a list of intervals: the outer braces are the list and the inner ones its
    // single interval, 46500 to 46510.
    Appel(IServiceSessionDeStage::IID, "ModifierDates",
          {essai::V("ANumeroSessionDeStage", Session), essai::V("ADates", TIntervalDatetimeDynArray{{46500, 46510}})});
    Appel(IServiceRelationSessionDeStageRessource::IID, "Creer",
          {essai::V("ANumeroSessionDeStage", Session), essai::V("AGenreRessource", TypeGenreRessource::Classe),
           essai::V("ANumeroRessource", Classe)});
    // No other call uses this subject: the offer quotes "Vente", made above, whose number is
    // already known.
    Appel(IServiceSujetDeStage::IID, "Creer", {essai::V("ALibelle", String(u"Accueil"))});
    Appel(IServiceOffreDeStage::IID, "Creer",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANumeroTypeDeStage", Type),
           essai::V("ANumeroSujetDeStage", Sujet)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Sessions = *X.Table<TXiSessionDeStage>();
  ASSERT_EQ(Sessions.NombreArticles(), 1u);
  const Cardinal Session = Sessions.ListeNumeros()[0];
  EXPECT_EQ(Sessions.Lire(Session).Libelle, u"Printemps");
  // The session was created with a label alone, so its kind was chosen by the creation.
  EXPECT_EQ(Sessions.Lire(Session).NumeroTypeDeStage, X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut());
  const auto& Dates = *X.Table<TXiDatesSession>();
  ASSERT_EQ(Dates.GetListeDatesDeSession(Session).size(), 1u);
  const TypeDatesSession D = Dates.Lire(Dates.GetListeDatesDeSession(Session)[0]);
  // Checks both ends of the range at once. The literals carry a decimal part so that the two pairs
  // have the same type, as EXPECT_EQ prints and compares them.
  EXPECT_EQ(std::make_pair(D.DateDebut, D.DateFin), std::make_pair(46500.0, 46510.0));
  const auto& Liens = *X.Table<TXiRelationSessionDeStageRessource>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationSessionDeStageRessource L = Liens.Lire(Liens.ListeNumeros()[0]);
  EXPECT_EQ(L.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(X.Table<TXiClasse>()->Lire(L.NumeroRessource).Nom, u"3A");
  // "Vente", made during the preparation, and "Accueil", made by the call.
  EXPECT_EQ(X.Table<TXiSujetDeStage>()->NombreArticles(), 2u);
  const auto& Offres = *X.Table<TXiOffreDeStage>();
  ASSERT_EQ(Offres.NombreArticles(), 1u);
  const TypeOffreDeStage O = Offres.Lire(Offres.ListeNumeros()[0]);
  // No number was sent with the offer, so 1 is what the creation puts there.
  EXPECT_EQ(O.Nombre, 1);
  EXPECT_EQ(X.Table<TXiSujetDeStage>()->Lire(O.NumeroSujetDeStage).Libelle, u"Vente");
  EXPECT_EQ(X.Table<TXiEntreprise>()->Lire(O.NumeroEntreprise).RaisonSociale, u"Lenoir");
  test::VerifierTablesStockees<TXiSessionDeStage, TXiDatesSession, TXiRelationSessionDeStageRessource, TXiSujetDeStage,
                               TXiOffreDeStage>(*Servie);
  Servie->Decharger();
}

// A class outing (6A, a Monday) on a base made by the administration command: over the network by
// the published list's wire indexes, client A adds another class's outing and gives the first one
// two accompanying teachers, client B hearing of each; the outings, the teachers' absences and
// their links are there once the program has served the base twice more, both tables bound to
// their stored layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, SortieEtSesAccompagnateursGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Un = 0, Deux = 0, Classe = 0, Autre = 0, Motif = 0;
    GetServiceProfesseur(Liste)->Creer(u"Lumière", u"Louis", Un);
    GetServiceProfesseur(Liste)->Creer(u"Lumière", u"Auguste", Deux);
    GetServiceClasse(Liste)->Creer(u"6A", false, Classe);
    GetServiceClasse(Liste)->Creer(u"6B", false, Autre);
    // All statuses start at zero and the teachers' one is set to accompanying, which fits this
    // reason to the teachers who are later attached to the outing.
    TypeTableauStatutsMotifs Statuts{};
    Statuts[TypeGenreRessource::Professeur] = Accompagnateur;
    GetServiceMotifAbsenceRessource(Liste)->Creer(0, Statuts, u"Sortie", Motif);
    TypeAbsenceRessource A;
    X.Table<TXiAbsenceRessource>()->InitialiserContenu(A);
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = Classe;
    A.NumeroMotif = Motif;
    // Both slots are included: 700 to 719 makes 20 slots, and 700 to 709, used for the second
    // class, makes 10.
    A.PlaceDebut = 700;
    A.PlaceFin = 719;
    Cardinal Sortie = 0;
    GetServiceAbsenceRessource(Liste)->CreerSurModele(A, Sortie);
    ASSERT_NE(Sortie, 0u);
    // The same record serves again with another class and an earlier end, so the two outings
    // differ and cannot be taken for one another. This must come after the first one has been
    // created.
    A.NumeroRessource = Autre;
    A.PlaceFin = 709;
    const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceAbsenceRessource::IID, AOperation, AValeurs);
      Appels.push_back({IServiceAbsenceRessource::IID, Indice, std::move(Entree)});
    };
    Appel("Ajouter", {essai::V("AAbsence", A)});
    // Both teachers go in one call, addressed to the outing made directly above, the only one of
    // the two whose number is known here.
    Appel("AffecterAccompagnateursANumero", {essai::V("ANumeroAbsenceRessource", Sortie),
                                             essai::V("AAccompagnateurs", TCardinalDynArray{Un, Deux}),
                                             essai::V("ASuppressionTotaleAnciensAccompagnateurs", Boolean(true))});
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceRessource>();
  const auto& Liens = *X.Table<TXiRelationAbsenceRessourceProf>();
  const auto SortieDe = [&](const String& ANom) {
    // Stays 0 if no class has the name.
    Cardinal Classe = 0;
    for (const Cardinal N : X.Table<TXiClasse>()->ListeNumeros())
      if (X.Table<TXiClasse>()->Lire(N).Nom == ANom) Classe = N;
    const TCardinalDynArray L = Absences.GetListeAbsencesDeRessource(Classe, TypeGenreRessource::Classe);
    // Answers a number only if the class has exactly one absence. None, or a duplicate left by a
    // restart, gives 0, so the ASSERT on the result covers both cases.
    return L.size() == 1 ? L[0] : Cardinal(0);
  };
  const Cardinal Sortie = SortieDe(u"6A");
  ASSERT_NE(Sortie, 0u);
  ASSERT_NE(SortieDe(u"6B"), 0u);
  EXPECT_EQ(Absences.Lire(SortieDe(u"6B")).PlaceFin, 709u);
  for (const String Prenom : {u"Louis", u"Auguste"}) {
    const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Lumière", Prenom);
    // Adds the teacher's number to any failure message of this turn, since the same lines run for
    // both teachers.
    SCOPED_TRACE(Prof);
    // No test line creates these absences: they come from attaching the teachers to the outing. So
    // they are expected to copy its slots, 700 to 719, and its reason.
    const TCardinalDynArray L = Absences.GetListeAbsencesDeRessource(Prof, TypeGenreRessource::Professeur);
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(Absences.Lire(L[0]).PlaceDebut, 700u);
    EXPECT_EQ(Absences.Lire(L[0]).PlaceFin, 719u);
    EXPECT_EQ(Absences.Lire(L[0]).NumeroMotif, Absences.Lire(Sortie).NumeroMotif);
    // The relation is found by the pair of outing and teacher, and 0 means that the pair is not
    // linked.
    EXPECT_NE(Liens.GetNumeroRelation(Sortie, Prof), 0u);
  }
  test::VerifierTablesStockees<TXiAbsenceRessource, TXiRelationAbsenceRessourceProf>(*Servie);
  Servie->Decharger();
}

// An internship made by its service, then given two date ranges, a tutor link, a teacher link and
// a follow-up entry through the proxies by their wire indexes: all there once the program has
// served the base twice more, the links at rank 1, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesVieScolaire, StageDatesLiensEtSuiviParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  // The second range starts at a quarter of a day, 6 in the morning, so the comparison at the end
  // would also fail if the fraction of a date were dropped.
  const TIntervalDatetimeDynArray Dates = {{46300, 46304}, {46320.25, 46322}};
  // The dates are taken by reference; this holds because the lambda is run while Dates is still in
  // scope, and the checks need the same list afterwards.
  const fs::path Base = BaseCreeeParLaCommande([&Appels, &Dates](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    Cardinal Prof = 0;
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
    const auto [NE, Maitre, Sujet, Session] = EntrepriseMaitreSujetEtSession(X);
    Cardinal Stage = 0;
    // Session, student, company and subject are all plain numbers, so their order is up to the
    // writer and not checked by the compiler.
    GetServiceStage(Liste)->Creer(Session, Eleve, NE, Sujet, Stage);
    const Cardinal Objet = X.Table<TXiObjetDossier>()->ListeNumeros().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceStage::IID, "ModifierDates", {essai::V("ANumeroStage", Stage), essai::V("ADates", Dates)});
    // No rank is given in this call or in the teacher's one below. The 1 found later in both links
    // is therefore set by the creation, for the first link of the internship.
    Appel(IServiceRelationStageMaitreDeStage::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroMaitreDeStage", Maitre)});
    Appel(IServiceRelationStageProfesseur::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroProfesseur", Prof)});
    // The cast turns the whole number into a date value, so that it is encoded as the type the
    // argument calls for.
    Appel(IServiceSuiviStage::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroObjetDossier", Objet), essai::V("ADate", TDateTime(46301))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  ASSERT_EQ(X.Table<TXiStage>()->NombreArticles(), 1);
  const Cardinal Stage = X.Table<TXiStage>()->ListeNumeros().front();
  // Rebuilt in the order in which the table lists the ranges, then compared as a whole: a missing,
  // added, altered or misplaced range makes the two lists differ.
  TIntervalDatetimeDynArray Lues;
  for (const Cardinal N : X.Table<TXiDatesStage>()->GetListeNumerosParStage(Stage)) {
    const TypeDatesStage D = X.Table<TXiDatesStage>()->Lire(N);
    Lues.push_back({D.DateDebut, D.DateFin});
  }
  EXPECT_EQ(Lues, Dates);
  const TCardinalDynArray Maitres = X.Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Maitres.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageMaitreDeStage>()->Lire(Maitres[0]).OrdreHierarchique, 1);
  const TCardinalDynArray Profs = X.Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Profs.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageProfesseur>()->Lire(Profs[0]).OrdreHierarchique, 1);
  const TCardinalDynArray Suivis = X.Table<TXiSuiviStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(X.Table<TXiSuiviStage>()->Lire(Suivis[0]).Date, 46301);
  test::VerifierTablesStockees<TXiStage, TXiDatesStage, TXiRelationStageMaitreDeStage, TXiRelationStageProfesseur,
                               TXiSuiviStage>(*Servie);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
