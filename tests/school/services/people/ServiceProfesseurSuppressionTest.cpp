// A teacher's deletion through the services of a school base: the cascade's steps in order with
// their options, the classes and the history, a refusal undoing everything, the built-in
// teachers refused or spared.
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/base/Chaines.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "school/services/assessment/I_ServiceEleveHistorique.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/services/life/ServiceViolation.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"

namespace qv {
namespace {

using namespace test;
using LP = TypeListeProfesseur;

using TListesProfesseurEssai = std::function<std::optional<TCardinalDynArray>(TypeListeProfesseur, Cardinal, Cardinal)>;
// The real teachers' service with one change: a function supplied by the test is asked for each
// list first. The cascade, its order and its options remain those of TServiceProfesseur, so they
// can be observed without filling a table for each step.
class TServiceProfesseurListesEssai : public TServiceProfesseur {
 public:
  // The function is held by address and not copied. A test can therefore replace it after the
  // service has been created, and it must live as long as the service asks for lists.
  TServiceProfesseurListesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                const TListesProfesseurEssai* AListes)
      : TServiceProfesseur(AListe, ABase), FListes(AListes) {}
  // Opens the protected lookup to the tests. The call is virtual, so it gives what a deletion
  // would get: the test's function first, then the table. The second number is 0, since only the
  // progression lists of the fixture use it.
  TCardinalDynArray ListeDuService(TypeListeProfesseur AListe, Cardinal N) { return Liste(AListe, N, 0); }

 // The list the service itself looks up, whatever the test's lists say.
  TCardinalDynArray ListeReelle(TypeListeProfesseur AListe, Cardinal N) { return TServiceProfesseur::Liste(AListe, N, 0); }

 protected:
  // AAutre carries a second number for lists that depend on more than the teacher, such as the
  // progression behind one of his links.
  TCardinalDynArray Liste(TypeListeProfesseur AListe, Cardinal N, Cardinal AAutre) override {
    // Only an absent value passes the question on to the real lookup. An empty array is an answer
    // in itself and means that the teacher has nothing of that kind.
    if (auto R = (*FListes)(AListe, N, AAutre)) return *R;
    return TServiceProfesseur::Liste(AListe, N, AAutre);
  }

 private:
  const TListesProfesseurEssai* FListes;
};

// A real teachers' service works among journalled services. Steps with a real service are checked
// in the tables, the others by the lines they leave in FJournal. The two built-in teachers are
// created like ordinary ones and then declared as such to the table.
class SuppressionProfesseur : public ServicesEleves {
 protected:
  // Default member initialisers run before this body, so FListes, although declared further down,
  // is already filled when its address is given to the service and when Cree first uses that
  // service.
  SuppressionProfesseur() {
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FBase->Table<TXiAutorisationProfesseur>()->Creer(Profil);
    // The journalled services write to FJournal from here on, including what the creation of
    // teachers asks of them. A test that compares the journal has to clear it first.
    CreerServicesJournalisesPersonnes(Liste(), FBase.get(), &FJournal);
    // GetServiceProfesseur returns this object from now on, so Cree and the deletions go through
    // it.
    Creer<TServiceProfesseurListesEssai>(Liste(), FBase.get(), &FListes);
    FVide = Cree(u"Vide");
    FNonDesigne = Cree(u"NonDesigne");
    // The table can be told the built-in numbers only once the teachers exist, because their
    // creation is what gives the numbers. From then on their deletion is refused.
    Professeurs().SetNumeroProfesseurVide(FVide);
    Professeurs().SetNumeroProfesseurNonDesigne(FNonDesigne);
  }
  // Each list not read from its table gives 100 + its position (numbers of no record, which the
  // journalled services take: the journal shows each step's place and options); the
  // progressions: one of the teacher's own (301) and one shared (302).
  TListesProfesseurEssai FListes = [](TypeListeProfesseur AListe, Cardinal,
                                      Cardinal AAutre) -> std::optional<TCardinalDynArray> {
    switch (AListe) {
      // These lists are read from the tables: either a test fills the table and checks the outcome
      // there, or the table is empty and the step is journalled with an empty array.
      case LP::ClassesProfPrincipal: case LP::ClassesProfPrincipal2: case LP::RelationsPersonnelRessource:
      case LP::Historiques: case LP::PrecisionsDroit: case LP::PolesCoordonnes: case LP::InfosDemandeRemplacement:
      case LP::PrevisionnelsSouhaite: case LP::PrevisionnelsPropose: case LP::RelationsAHE:
      case LP::RelationsNiveau: case LP::RelationsMatiere: case LP::RelationsPole: case LP::RelationsMetaMatiere:
      case LP::Correspondances: case LP::PrefsOptim: case LP::PrioritesGroupeDeSalles: case LP::Disponibilites:
      case LP::DocumentsJoints: case LP::RelationsCoursRessource: case LP::Services: case LP::Simulations:
      case LP::Evaluations: case LP::InternetInfosDiverses:
        return std::nullopt;
      // The teacher has two progression links, 41 and 42. The two cases below say where they lead.
      case LP::RelationsProgression: return TCardinalDynArray{41, 42};
      // Here the second number is the link: 41 leads to progression 301, and 42 to 302.
      case LP::ProgressionDeRelation: return TCardinalDynArray{AAutre == 41 ? 301u : 302u};
      // Here the second number is the progression. 301 has only link 41, so it is his alone and is
      // deleted whole. 302 has links 42 and 99, and 99 is not his, so the progression stays and
      // only link 42 is deleted.
      case LP::RelationsDeProgression: return AAutre == 301 ? TCardinalDynArray{41} : TCardinalDynArray{42, 99};
      // One number per list, different from list to list: a journal line with 104 can only come
      // from the list at position 104 - 100 = 4. Inserting a value into TypeListeProfesseur shifts
      // the numbers after it.
      default: return TCardinalDynArray{100 + Cardinal(AListe)};
    }
  };
  TJournalEssai FJournal;
  Cardinal FVide = 0, FNonDesigne = 0;

  TRef<IServiceProfesseur> Service() { return GetServiceProfesseur(Liste()); }
  // Creation goes through the service so that the records that go with a teacher, such as his
  // constraints and logins, exist and their removal can be checked.
  Cardinal Cree(const String& ANom) {
    Cardinal N = 0;
    Service()->Creer(ANom, u"Jean", N);
    return N;
  }
  // The class is written without the table's checks. Its ident is 700 plus the count, distinct as
  // long as no class is deleted between two creations.
  Cardinal Classe(const String& ANom, Cardinal APrincipal, Cardinal APrincipal2) {
    TypeClasse C{};
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = ANom;
    C.NumeroProfPrincipal = APrincipal;
    C.NumeroProfPrincipal2 = APrincipal2;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
};

// The deletion finds his incompatibilities on either side, one with himself once, his subjects as
// a substitute, his timetable changes, his family memberships and his imported teachers; the
// other teacher's rows stay out.
TEST_F(SuppressionProfesseur, LesIncompatibilitesEtLesRemplacementsDuProfesseurSontTrouves) {
  // Outside the checks (the articles named need not exist), each article with an ident of its own.
  const auto HorsControles = [](auto& ATable, auto AArticle) {
    // The ident is the one after the table's counter, so it cannot meet an ident the counter has
    // already given.
    AArticle.Ident = ATable.CompteurIdent() + 1;
    const Cardinal Numero = ATable.CreerArticleSansControle(AArticle);
    // The counter is moved up to the ident just used; otherwise the next article could receive the
    // same one.
    ATable.SetCompteurIdent(AArticle.Ident);
    return Numero;
  };
  const Cardinal N = Cree(u"Dupont"), Autre = Cree(u"Martin");
  const auto Incompatible = [&](Cardinal A, Cardinal B) {
    TypeRelationProfsIncompatibles R{};
    R.NumeroProf1 = A;
    R.NumeroProf2 = B;
    return FBase->Table<TXiRelationProfsIncompatibles>()->Creer(R);
  };
  // The three rows place N first, second and on both sides. A lookup that searched each side and
  // joined the results would give I3 twice; the expected list has it once.
  const Cardinal I1 = Incompatible(N, Autre), I2 = Incompatible(Autre, N), I3 = Incompatible(N, N);
  // A row that does not concern N at all, to show that the lookup filters and does not return the
  // whole table.
  Incompatible(Autre, Autre);
  TypeMatiere Mat;
  FBase->Table<TXiMatiere>()->InitialiserContenu(Mat);
  Mat.Libelle = u"Maths";
  TypeRelationRemplacantMatiere R{};
  R.NumeroRemplacant = N;
  R.NumeroMatiere = FBase->Table<TXiMatiere>()->Creer(Mat);
  const Cardinal R1 = FBase->Table<TXiRelationRemplacantMatiere>()->Creer(R);
  // The same record is reused, with the same subject, so the two links differ only by the
  // substitute.
  R.NumeroRemplacant = Autre;
  FBase->Table<TXiRelationRemplacantMatiere>()->Creer(R);
  // His timetable changes of both kinds; the other teacher's stay out.
  TXiModificationRessource& Modifications = *FBase->Table<TXiModificationRessource>();
  const auto Modification = [&](Cardinal AProf, TypeGenreModificationRessource AGenre) {
    TypeModificationRessource M{};
    M.GenreRessourceEx = ProfesseurEx;
    M.NumeroRessource = AProf;
    M.GenreModification = AGenre;
    return Modifications.Creer(M);
  };
  // The gmrKrtActualise row is created first, yet the list is expected as M1, M2: it goes by kind,
  // gmrKrt first, and not by order of creation.
  const Cardinal M2 = Modification(N, gmrKrtActualise), M1 = Modification(N, gmrKrt);
  Modification(Autre, gmrKrt);
  // His memberships of a family, a student's of the same number in the same family staying out.
  TypeFamille Fam{};
  Fam.Nom = u"Activités";
  // The family accepts both kinds, so it can hold a teacher and a student who bear the same
  // number.
  Fam.GenresFamille = {FAM_Professeur, FAM_Eleve};
  const Cardinal F = FBase->Table<TXiFamille>()->Creer(Fam);
  const auto Membre = [&](Cardinal AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille M{};
    M.NumeroFamille = F;
    M.NumeroElement = AElement;
    M.GenreFamilleElement = AGenre;
    // Created outside the checks because a student numbered N need not exist.
    return HorsControles(*FBase->Table<TXiRelationFamille>(), M);
  };
  const Cardinal F1 = Membre(N, FAM_Professeur);
  Membre(Autre, FAM_Professeur);
  // The same family and the same number as F1 with another kind: a lookup by number alone would
  // also remove this student's membership.
  Membre(N, FAM_Eleve);
  // His imported teachers, none of them required.
  TXiRelationProfesseurProfesseurGEP& ProfsGEP = *FBase->Table<TXiRelationProfesseurProfesseurGEP>();
  // The values follow the order of the fields; the teacher is the second one. The two rows differ
  // by teacher and by text.
  const Cardinal G1 = ProfsGEP.Creer(TypeRelationProfesseurProfesseurGEP{0, N, 0, u"12345"});
  ProfsGEP.Creer(TypeRelationProfesseurProfesseurGEP{0, Autre, 0, u"67890"});
  // His availabilities, the other teacher's and a class's of the same number staying out.
  const auto Disponibilite = [&](Cardinal AArticle, TypeGenreArticleDispo AGenre) {
    TypeDisponibilite D{};
    D.GenreArticle = AGenre;
    D.NumeroArticle = AArticle;
    return HorsControles(*FBase->Table<TXiDisponibilite>(), D);
  };
  const Cardinal D1 = Disponibilite(N, GA_Professeur);
  Disponibilite(Autre, GA_Professeur);
  // A class numbered N, to show that the kind of article is compared along with its number.
  Disponibilite(N, GA_Classe);
  // His council unavailabilities, the other teacher's and a student's of the same number staying out.
  TypeSessionConseil Session{};
  Session.Libelle = u"T1";
  // The session is created first so that the unavailabilities name an existing one, and the three
  // of them share it. Only the participant sets them apart.
  const Cardinal LSession = HorsControles(*FBase->Table<TXiSessionConseil>(), Session);
  const auto Indisponible = [&](Cardinal AParticipant, TypeParticipantConseil AGenre) {
    TypeIndisponibiliteParticipantConseil I{};
    I.NumeroSession = LSession;
    I.GenreParticipant = AGenre;
    I.NumeroParticipant = AParticipant;
    return HorsControles(*FBase->Table<TXiIndisponibiliteParticipantConseil>(), I);
  };
  const Cardinal U1 = Indisponible(N, PC_Professeur);
  Indisponible(Autre, PC_Professeur);
  Indisponible(N, PC_Eleve);
  // His generic families and appraisals, the school's and the other teacher's staying out.
  const auto FamilleGenerique = [&](Cardinal AProf, const char16_t* ALibelle) {
    TypeFamilleGenerique G{};
    G.NumeroProfesseur = AProf;
    G.Libelle = ALibelle;
    return FBase->Table<TXiFamilleGenerique>()->Creer(G);
  };
  // The label is the same for the three families, so only the teacher's number separates them.
  // Number 0 marks the family that belongs to the school and must survive a teacher's deletion.
  const Cardinal FG1 = FamilleGenerique(N, u"Conduite"), Commune = FamilleGenerique(0, u"Conduite");
  FamilleGenerique(Autre, u"Conduite");
  const auto Generique = [&](Cardinal AProf) {
    TypeAppreciationGenerique A{};
    // The three appraisals sit in the school's family. The lookup therefore has to go by the
    // appraisal's own teacher and not by the family's.
    A.NumeroFamilleGenerique = Commune;
    A.NumeroProfesseur = AProf;
    A.Libelle = u"Bon trimestre";
    return FBase->Table<TXiAppreciationGenerique>()->Creer(A);
  };
  const Cardinal AG1 = Generique(N);
  Generique(0);
  Generique(Autre);
  // The list of services gives an interface, and ListeReelle exists only on the test's class. The
  // assertion stops the test if another implementation is registered.
  auto* S = dynamic_cast<TServiceProfesseurListesEssai*>(Service().get());
  ASSERT_NE(S, nullptr);
  // ListeReelle goes past FListes, which would answer 146 here instead of the number of the family
  // just created.
  EXPECT_EQ(S->ListeReelle(LP::FamillesGeneriques, N), TCardinalDynArray{FG1});
  EXPECT_EQ(S->ListeReelle(LP::AppreciationsGeneriques, N), TCardinalDynArray{AG1});
  EXPECT_EQ(S->ListeReelle(LP::Disponibilites, N), TCardinalDynArray{D1});
  EXPECT_EQ(S->ListeReelle(LP::RelationsIncompatibles, N), (TCardinalDynArray{I1, I2, I3}));
  EXPECT_EQ(S->ListeReelle(LP::RelationsFamille, N), TCardinalDynArray{F1});
  EXPECT_EQ(S->ListeReelle(LP::RelationsProfesseurGEP, N), TCardinalDynArray{G1});
  EXPECT_EQ(S->ListeReelle(LP::ModificationsRessource, N), (TCardinalDynArray{M1, M2}));
  EXPECT_EQ(S->ListeReelle(LP::RelationsRemplacant, N), TCardinalDynArray{R1});
  EXPECT_EQ(S->ListeReelle(LP::IndisponibilitesConseil, N), TCardinalDynArray{U1});
}

// The whole cascade is compared in one go: the journal for the steps sent to journalled services,
// then the tables for those done by real ones.
TEST_F(SuppressionProfesseur, SupprimerParcourtLesEtapesDansLOrdrePuisEffaceLeProfesseur) {
  const Cardinal N = Cree(u"Dupont");
  const Cardinal Autre = Cree(u"Martin");
  // N is the main teacher of 6A and the second one of 6B, with Autre in the other place, so both
  // ways of losing him are covered.
  const Cardinal C1 = Classe(u"6A", N, Autre), C2 = Classe(u"6B", Autre, N);
  Cardinal Pole = 0;
  GetServicePoleDisciplinaire(Liste())->Creer(u"Sciences", Pole);
  GetServicePoleDisciplinaire(Liste())->ModifierCoordinateur(Pole, N);
  // His links and the needs wishing or proposing him (the other teacher's link stays).
  TypeMatiere Mat;
  FBase->Table<TXiMatiere>()->InitialiserContenu(Mat);
  Mat.Libelle = u"Maths";
  const Cardinal Maths = FBase->Table<TXiMatiere>()->Creer(Mat);
  Cardinal LienMatiere = 0, LienAutre = 0, LienPole = 0, Souhaite = 0, Propose = 0;
  GetServiceRelationProfMatiere(Liste())->Creer(N, Maths, false, LienMatiere);
  GetServiceRelationProfMatiere(Liste())->Creer(Autre, Maths, false, LienAutre);
  GetServiceRelationProfPoleDisciplinaire(Liste())->Creer(N, Pole, LienPole);
  // Two needs are created, one wishing for N and the other proposing him. Comparing the address B
  // tells which of the two fields to fill on each pass.
  for (Cardinal* B : {&Souhaite, &Propose}) {
    TypeProfesseurPrevisionnel Besoin{};
    (B == &Souhaite ? Besoin.NumeroProfSouhaite : Besoin.NumeroProfPropose) = N;
    *B = FBase->Table<TXiProfesseurPrevisionnel>()->Creer(Besoin);
  }
  // The record is copied before the deletion because the numbers of his constraints and logins can
  // no longer be read once he is gone.
  const TypeProfesseur P = Professeurs().Lire(N);
  FJournal.Appels.clear();  // the creations' calls
  Service()->Supprimer(N);
  EXPECT_FALSE(FBase->Table<TXiRelationProfMatiere>()->ArticleExiste(LienMatiere));
  EXPECT_TRUE(FBase->Table<TXiRelationProfMatiere>()->ArticleExiste(LienAutre));
  EXPECT_FALSE(FBase->Table<TXiRelationProfPoleDisciplinaire>()->ArticleExiste(LienPole));
  // The photo, letter and message steps take the teacher's own number and not a list, so the
  // expected lines need it as text.
  const String M = IntToStr(Integer(N));
  // No history line was created for him here, and the deletion must still leave a former teacher
  // of his names.
  const Cardinal Ancien = FBase->Table<TXiProfesseurHistorique>()->GetNumeroDeNomPrenom(u"Dupont", u"Jean", false);
  ASSERT_NE(Ancien, 0u);
  // A line is the service, the method, then the arguments, with the elements of an array first:
  // "100,0" is the list 100 and the option 0. An empty array leaves only the options, as in
  // "IServiceDisponibilite.SupprimerTableau 0".
  const std::vector<String> Attendu = {
      u"IServiceAbsenceRessource.SupprimerTableau 100,0",
      u"IServiceDisponibilite.SupprimerTableau 0",
      u"IServiceIndisponibiliteParticipantConseil.SupprimerTableau 104,0",
      u"IServiceRelationFamille.SupprimerTableau 105,0",
      // (the needs wishing or proposing him: their own service, checked below)
      u"IServiceRelationCoursRessource.SupprimerTableau 1",
      // (his AHE, level, subject, pole and meta-subject links: their own services, checked below)
      u"IServiceRelationProfsIncompatibles.SupprimerTableau 112,0",
      u"IServiceRelationRemplacantMatiere.SupprimerTableau 113,0",
      u"IServiceDisponibiliteRencontre.SupprimerTableau 114,0",
      u"IServiceRencontre.SupprimerTableau 115,0",
      u"IServiceRelationSessionRencontreProfSalle.SupprimerTableau 116,0",
      u"IServiceViolation.Supprimer 117",
      u"IServiceRelationProfesseurProfesseurGEP.SupprimerTableau 118,0",
      u"IServiceModificationRessource.SupprimerTableau 121,0",
      u"IServicePublication.SupprimerTableau 122,0",
      u"IServiceDossier.ModifierProfesseur 123,0",
      // No priority, preference or correspondence of his in their tables: empty arrays.
      u"IServicePrioriteRessourceGroupeDeSalles.SupprimerTableau 0",
      u"IServicePrefsOptim.SupprimerTableau 0",
      u"IServiceRelationAbsenceRessourceProf.SupprimerTableau 126,0",
      u"IServiceStatsUtilisateurInternet.Supprimer 128",
      u"IServiceStatsUtilisateurInternet.Supprimer 129",
      u"IServiceService.SupprimerTableau 1",
      u"IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf 131,0",
      u"IServiceCorrespondance.SupprimerTableau 0",
      u"IServicePunition.ModifierDemandeurs 133,0,0",
      u"IServiceProgrammationPunition.ModifierSurveillantsTableau 134,0,0,1",
      u"IServiceReportPunition.ModifierSurveillantsTableau 135,0,0,1",
      u"IServiceInternetRelationActualitePublic.SupprimerTableau 136,0",
      u"IServiceInternetRelationEvenementPublic.SupprimerTableau 137,0",
      // The absences and lateness stay, without teacher.
      u"IServiceAbsenceEleve.ModifierProfesseur 138,0",
      // (his documents: their own service, checked in the homework book's tests)
      u"IServiceModeleTravailAFaire.SupprimerTableau 140,0",
      // His own progression goes with its files; the shared one loses his link only.
      u"IServiceProgression.SupprimerTableau 301,1,0",
      u"IServiceRelationProgressionProfesseur.SupprimerTableau 42,0",
      u"IServiceRelationStageProfesseur.SupprimerTableau 143,0",
      u"IServiceRetard.Modifier 144",
      u"IServiceAppreciationGenerique.SupprimerTableau 145,0",
      u"IServiceFamilleGenerique.Supprimer 146",
      u"IServiceSimulation.SupprimerTableau 0",
      u"IServicePhotos.SupprimerPhoto 1," + M,
      // The evaluation history makes a former teacher (the listed evaluation, missing here, is
      // skipped).
      u"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire 0," + M,
      u"IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire 0," + M,
      // Results go to the administration, 0; his evaluations are deleted.
      u"IServiceRelationEleveCompetence.ModifierIndividuTableau 150,0,0,1",
      u"IServiceRelationEleveSousItem.ModifierIndividuTableau 151,0,0,1",
      u"IServiceEvaluation.SupprimerTableau 1",
      u"IServiceInternetEvenement.ModifierIndividu 153,0,0"};
  // The vectors are compared whole, so a step added, dropped, moved or given another option makes
  // this fail. A new step in the cascade needs its line above, in its place.
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Professeurs().ArticleExiste(N));
  // The need itself stays and can still be read; only the reference to him is set to 0.
  EXPECT_EQ(FBase->Table<TXiProfesseurPrevisionnel>()->Lire(Souhaite).NumeroProfSouhaite, 0u);
  EXPECT_EQ(FBase->Table<TXiProfesseurPrevisionnel>()->Lire(Propose).NumeroProfPropose, 0u);
  // The pole he coordinated goes to the first built-in teacher.
  EXPECT_EQ(FBase->Table<TXiPoleDisciplinaire>()->Lire(Pole).NumeroCoordinateur, FVide);
  // Both classes lose him, as main and as second main teacher; where he was the first, the
  // second moves up.
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C1).NumeroProfPrincipal, Autre);
  // 6A started as N then Autre: Autre moves up to first and the second place becomes 0, so he is
  // not listed twice.
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C1).NumeroProfPrincipal2, 0u);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C2).NumeroProfPrincipal2, 0u);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C2).NumeroProfPrincipal, Autre);
  // His constraints, address and login records are gone.
  EXPECT_FALSE(FBase->Table<TXiContraintesProfesseur>()->ArticleExiste(P.NumeroContraintes));
  for (const Cardinal A : {P.NumeroAuthentifiant, P.NumeroAuthentifiantENT, P.NumeroAuthentifiantDastrel}) {
    // Checked first because a number 0 would make the next line pass without proving anything.
    EXPECT_NE(A, 0u);
    EXPECT_FALSE(Logins().ArticleExiste(A));
  }
}

// The history goes to the former teacher; one of those names already there refuses the creation
// and nothing of the deletion remains.
TEST_F(SuppressionProfesseur, LHistoireEtUnAncienProfesseurDeMemeNom) {
  // A deletion that fails halfway is followed by the same deletion with the obstacle removed, so
  // the two outcomes differ only by the former teacher of the same names.
  const Cardinal N = Cree(u"Dupont");
  Cardinal AncienEleve = 0;
  GetServiceEleveHistorique(Liste())->Creer(u"Ancien", u"Luc", 40000, u"", AncienEleve);
  TypeHistorique H{};
  H.Ident = 950;
  H.GenreEleveHistorique = EH_EleveHistorique;
  H.NumeroEleve = AncienEleve;
  // The line names him as a current teacher. His deletion has to turn it into a line of a former
  // teacher, which is why it needs to create one.
  H.GenreProfesseurHistorique = PH_Professeur;
  H.NumeroProfesseur = N;
  const Cardinal Ligne = FBase->Table<TXiHistorique>()->CreerArticleSansControle(H);
  Cardinal Homonyme = 0;
  // This former teacher already bears the names Dupont Jean. Creating another of the same names is
  // refused, and that refusal is what stops the deletion.
  GetServiceProfesseurHistorique(Liste())->Creer(u"Dupont", u"Jean", 0, Homonyme);
  const TypeProfesseur P = Professeurs().Lire(N);
  EXPECT_THROW(Service()->Supprimer(N), Exception);
  EXPECT_TRUE(Professeurs().ArticleExiste(N));
  // The login and the history line are checked along with the teacher himself, because undoing
  // only his own record would leave him without the records he depends on.
  EXPECT_TRUE(Logins().ArticleExiste(P.NumeroAuthentifiant));
  EXPECT_EQ(FBase->Table<TXiHistorique>()->Lire(Ligne).NumeroProfesseur, N);
  // This deletion is allowed: the history line still names N as a current teacher and not this
  // former one.
  GetServiceProfesseurHistorique(Liste())->Supprimer(Homonyme);
  Service()->Supprimer(N);
  // The kind has changed, so the line no longer points to the table of teachers, where N has just
  // disappeared.
  EXPECT_EQ(FBase->Table<TXiHistorique>()->Lire(Ligne).GenreProfesseurHistorique, PH_ProfesseurHistorique);
}

// His replacement requests go with him; another teacher's stay.
TEST_F(SuppressionProfesseur, SesDemandesDeRemplacementPartentAvecLui) {
  const Cardinal N = Cree(u"Dupont"), Autre = Cree(u"Martin");
  TypeCours C{};
  C.Ident = 960;
  TypeAnnulationCours A{};
  A.Ident = 961;
  // The requests need a cancellation and the cancellation a lesson. Both are written without
  // checks, with only the fields needed here.
  A.NumeroCours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  A.GenreCauseAnnulation = cacManuelle;
  const Cardinal Annulation = FBase->Table<TXiAnnulationCours>()->CreerArticleSansControle(A);
  const TRef<IServiceInfosDemandeRemplacement> Demandes = GetServiceInfosDemandeRemplacement(Liste());
  Cardinal D1 = 0, D2 = 0, D3 = 0;
  Demandes->Creer(Annulation, 12, N, false, 0, D1);
  Demandes->Creer(Annulation, 13, N, true, 0, D2);
  // This request repeats the arguments of D1 except for the teacher, so only the teacher can
  // explain why it survives.
  Demandes->Creer(Annulation, 12, Autre, false, 0, D3);
  Service()->Supprimer(N);
  EXPECT_FALSE(Professeurs().ArticleExiste(N));
  // The requests are read back through the cancellation they share, which gives the survivors in
  // one list: D3 alone.
  EXPECT_EQ(FBase->Table<TXiInfosDemandeRemplacement>()->DemandesDAnnulation(Annulation), TCardinalDynArray{D3});
}

TEST_F(SuppressionProfesseur, LesProfesseursPredefinisRefusesOuEpargnes) {
  // The service holds the address of FListes, so it uses this function at once. Every list now
  // comes from the tables.
  FListes = [](TypeListeProfesseur, Cardinal, Cardinal) -> std::optional<TCardinalDynArray> { return std::nullopt; };
  const Cardinal A = Cree(u"A"), B = Cree(u"B");
  // The built-in teacher stands between the two others. A is deleted before the refusal and B
  // after it, which shows that the refusal neither stops the loop nor undoes what came before.
  const TRef<IResultat> R = Service()->SupprimerTableau({A, FVide, B}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(Professeurs().ArticleExiste(A));
  EXPECT_FALSE(Professeurs().ArticleExiste(B));
  EXPECT_TRUE(Professeurs().ArticleExiste(FVide));
  // Deleting a single teacher reports the refusal by an exception, whereas the array version above
  // returns it in a result.
  EXPECT_THROW(Service()->Supprimer(FNonDesigne), Exception);
  const Cardinal C = Cree(u"C");
  // No result means no error. The built-in teachers are passed over and not tried: under this
  // option, a refusal would have cancelled the deletion of C as well.
  EXPECT_FALSE(Service()->SupprimerTous(OOT_AnnulerSiErreur));
  EXPECT_FALSE(Professeurs().ArticleExiste(C));
  EXPECT_TRUE(Professeurs().ArticleExiste(FVide));
  EXPECT_TRUE(Professeurs().ArticleExiste(FNonDesigne));
  // The exact count shows that nobody but the two built-in teachers is left.
  EXPECT_EQ(Professeurs().NombreArticles(), 2);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The deletion finds the teacher's correspondences (by his ident), optimiser preference and
// room-group priorities in their tables, and those of no other resource.
// The teacher's violations are read from their table (not those of a class of the same number);
// the violations' stand-in deletes one with its links to the courses.
TEST_F(SuppressionProfesseur, LesViolationsDuProfesseurEtLeurSuppression) {
  const Cardinal N = Cree(u"Dupont");
  TXiViolation& Violations = *FBase->Table<TXiViolation>();
  TypeViolation V{};
  V.Ident = 1;
  V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
  V.FIdentite.FNumeroRessource = N;
  const Cardinal DuProfesseur = Violations.CreerArticleSansControle(V);
  V.Ident = 2;
  // Only the ident and the kind change; the number is still N. The second violation thus belongs
  // to a class that has the teacher's number.
  V.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
  Violations.CreerArticleSansControle(V);
  TypeCours C{};
  C.Ident = 800;
  const Cardinal Cours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  TXiRelationViolationCours& Liens = *FBase->Table<TXiRelationViolationCours>();
  TypeRelationViolationCours L{};
  L.Ident = 1;
  L.FNumeroViolation = DuProfesseur;
  // The lesson is given both as the lesson and as its parent.
  L.FNumeroCours = L.FNumeroCoursPere = Cours;
  Liens.CreerArticleSansControle(L);

  // Creer returns the object with its own type, so ListeReelle can be called without the cast
  // needed when the service comes from the list.
  const auto Service = Creer<TServiceProfesseurListesEssai>(Liste(), FBase.get(), &FListes);
  // The real lookup is asked because the fixture's function would answer 117 for this list.
  EXPECT_EQ(Service->ListeReelle(LP::Violations, N), TCardinalDynArray{DuProfesseur});
  // The real violations' service takes the place of the journalled one, which has to happen before
  // the lookup on the next line; with the journalled one, the violation and its link would not be
  // deleted.
  Creer<TServiceViolation>(Liste(), FBase.get());
  const TRef<IServiceViolation> Violation = ServiceRecense<IServiceViolation>(Liste());
  Violation->Supprimer(DuProfesseur);
  EXPECT_FALSE(Violations.ArticleExiste(DuProfesseur));
  // The link goes with the violation, so no row is left naming a violation that no longer exists.
  EXPECT_EQ(Liens.NombreArticles(), 0u);
  EXPECT_TRUE(Service->ListeReelle(LP::Violations, N).empty());
  // A number already deleted is an error, not a call without effect.
  EXPECT_ANY_THROW(Violation->Supprimer(DuProfesseur));
}

TEST_F(SuppressionProfesseur, LesCorrespondancesPreferencesEtPrioritesDuProfesseur) {
  const Cardinal N = Cree(u"Dupont");
  const Cardinal Autre = Cree(u"Martin");
  TXiProfesseur& P = Professeurs();
  TypeCorrespondance C{};
  C.Genre = ProfKrT;
  // A correspondence refers to a teacher by his ident and not by his number, so the number has to
  // be converted. The preferences and priorities below use the number directly.
  C.IdentVLT = P.IdentDeNumero(N);
  C.Libelle1KrT = u"DUP";
  const Cardinal C1 = FBase->Table<TXiCorrespondance>()->Creer(C);
  // A second label for the same teacher: the lookup must return every match and not stop at the
  // first.
  C.Libelle1KrT = u"DUPONT";
  const Cardinal C2 = FBase->Table<TXiCorrespondance>()->Creer(C);
  C.Libelle1KrT = u"MAR";
  C.IdentVLT = P.IdentDeNumero(Autre);
  FBase->Table<TXiCorrespondance>()->Creer(C);
  TypePrefsOptim Pref;
  FBase->Table<TXiPrefsOptim>()->InitialiserContenu(Pref);
  Pref.GenreRessource = Professeur;
  // The other teacher's preference is created first, so a lookup that took the first row of the
  // table would return the wrong one.
  Pref.NumeroRessource = Autre;
  FBase->Table<TXiPrefsOptim>()->Creer(Pref);
  Pref.NumeroRessource = N;
  const Cardinal PrefN = FBase->Table<TXiPrefsOptim>()->Creer(Pref);
  TypeSalle S{};
  S.Ident = 900;
  S.Nom = u"Labos";
  S.NombreDOccurences = 2;
  const Cardinal Labos = FBase->Table<TXiSalle>()->CreerArticleSansControle(S);
  TypePrioriteRessourceGroupeDeSalles Priorite;
  FBase->Table<TXiPrioriteRessourceGroupeDeSalles>()->InitialiserContenu(Priorite);
  Priorite.NumeroGroupeDeSalles = Labos;
  Priorite.GenreRessource = Professeur;
  // Only N receives a priority, which gives the other teacher an empty list to check below.
  Priorite.NumeroRessource = N;
  const Cardinal PrioriteN = FBase->Table<TXiPrioriteRessourceGroupeDeSalles>()->Creer(Priorite);

  const auto Service = Creer<TServiceProfesseurListesEssai>(Liste(), FBase.get(), &FListes);
  // The fixture's function leaves these three lists to the tables, so this takes the same path as
  // a deletion. The third correspondence, tied to the other teacher's ident, stays out.
  EXPECT_EQ(Service->ListeDuService(LP::Correspondances, N), (TCardinalDynArray{C1, C2}));
  EXPECT_EQ(Service->ListeDuService(LP::PrefsOptim, N), TCardinalDynArray{PrefN});
  EXPECT_EQ(Service->ListeDuService(LP::PrioritesGroupeDeSalles, N), TCardinalDynArray{PrioriteN});
  EXPECT_TRUE(Service->ListeDuService(LP::PrioritesGroupeDeSalles, Autre).empty());
  // A missing teacher has no ident, so no correspondence.
  EXPECT_TRUE(Service->ListeDuService(LP::Correspondances, Autre + 50).empty());
}

}  // namespace
}  // namespace qv
