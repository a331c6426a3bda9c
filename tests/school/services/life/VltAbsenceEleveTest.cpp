// The students' absences through their helpers: the wrappers over the absences' service, the
// real end of an open absence by the installed clock, the labels, the criterion, the corrections
// after a load (the copy first, each change journalled, an open absence closed rather than the
// later ones lost), the move to a new grid (a refused move keeping the absence and its
// follow-ups), the follow-ups' letters, the reasons and the week-grid memo of each base.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <filesystem>

#include "core/base/DateHeure.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/life/VltAbsenceEleve.h"
#include "school/services/life/VltGlobaleGrilleAbsence.h"
#include "school/services/life/VltMotifAbsenceEleve.h"
#include "school/services/life/VltSuiviAbsenceRetard.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceControleDemiPension.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

// Stored as the end place of an absence not yet closed. It marks the absence as open, so the real
// end has to be worked out from the clock.
constexpr Cardinal cOuverte = TXiAbsenceEleve::cPlaceFinOuverte;

// The absences' stand-in refusing the operations named.
class TAbsencesRefusees : public TServiceAbsenceEleve {
 public:
  using TServiceAbsenceEleve::TServiceAbsenceEleve;
  // Throws before the real service is reached, so a refusal leaves the absence unchanged in the
  // table.
  void Modifier(Cardinal N, const TypeAbsenceEleve& A) override {
    if (FRefuserModifier) throw Exception(u"Refus du service");
    TServiceAbsenceEleve::Modifier(N, A);
  }
  // Refused separately from the change: the grid conversion falls back on a creation when the
  // change fails, and the tests need to block one or both.
  void Creer(const TypeAbsenceEleve& A, Boolean AStatut, Cardinal& N) override {
    if (FRefuserCreer) throw Exception(u"Refus du service");
    TServiceAbsenceEleve::Creer(A, AStatut, N);
  }
  // Counts the calls and then does the real work, which lets a test show that an empty array never
  // reaches the service.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& T, TypeOptionOperationTableau O) override {
    ++FSuppressionsTableau;
    return TServiceAbsenceEleve::SupprimerTableau(T, O);
  }
  // Both refusals are off at first, so the service behaves as the real one until a test asks
  // otherwise.
  bool FRefuserModifier = false, FRefuserCreer = false;
  int FSuppressionsTableau = 0;
};

// Fixture with two students, a fixed clock and the services the helpers call, all in the current
// base's list. Its small builders write straight to the tables, past the checks, so a test can set
// up overlapping or misplaced absences that the service might refuse; the helpers under test then
// work on them.
class VltAbsenceEleve : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FService = Creer<TAbsencesRefusees>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceAbsenceRepas>(Liste(), FBase);
    Creer<TServiceControleDemiPension>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
    FBruno = Eleve(u"BRUNO");
    // The day's first place on a grid of 20 places a day: FJour + 19 is Tuesday's last place and
    // FJour + 20 Wednesday's first.
    FJour = Cardinal(Places().PremierePlaceDeDate(Date(2026, 9, 15)));  // a Tuesday
    // Now is Wednesday 16 September 2026, 10:00, the day after FJour. The former clock is kept, as
    // it must be put back after each test.
    FAncienneHorloge = DefinirHorloge([] { return Date(2026, 9, 16) + 10.0 / 24; });
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    BaseCourante::TearDown();
  }
  TXiAbsenceEleve& Absences() { return *FBase->Table<TXiAbsenceEleve>(); }
  const TRequetesPlaces& Places() { return *FBase->Requetes<TRequetesPlaces>(); }
  // Writes the absence without the table's checks and returns its article number. The identifier
  // is a fresh one each time, which lets a test tell a recreated absence from the one it replaces.
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Integer ADJ = 0) {
    TypeAbsenceEleve A{};
    Absences().InitialiserContenu(A);
    A.Ident = ++FIdent;
    A.NumeroEleve = AEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    A.DemiJourneesBulletin = ADJ;
    return Absences().CreerArticleSansControle(A);
  }
  // A reason marked as a dispensation is treated apart by the corrections after a load, hence the
  // flag.
  Cardinal Motif(const String& ALibelle, bool ADispense = false) {
    TypeMotifAbsenceEleve M{};
    FBase->Table<TXiMotifAbsenceEleve>()->InitialiserContenu(M);
    M.Ident = ++FIdent;
    M.Libelle = ALibelle;
    M.Dispense = ADispense;
    return FBase->Table<TXiMotifAbsenceEleve>()->CreerArticleSansControle(M);
  }
  // A follow-up points to its element by a kind and a number, not by a direct link; when an
  // absence gets a new number, its follow-ups must be moved to it. A letter of 0 means a follow-up
  // without a letter.
  Cardinal Suivi(Cardinal AAbsence, Cardinal ALettre = 0, const String& ACommentaire = u"") {
    TypeSuiviAbsenceRetard S{};
    S.Ident = ++FIdent;
    S.GenreAbsenceRetard = GAR_Absence;
    S.NumeroElement = AAbsence;
    S.NumeroLettreType = ALettre;
    S.Commentaire = ACommentaire;
    return FBase->Table<TXiSuiviAbsenceRetard>()->CreerArticleSansControle(S);
  }
  TRef<TAbsencesRefusees> FService;
  // Identifiers start at 5001 and are shared by all the builders, so they never repeat within a
  // test.
  Cardinal FAlice = 0, FBruno = 0, FJour = 0, FIdent = 5000;
  THorloge FAncienneHorloge;
};

TEST_F(VltAbsenceEleve, LesEnveloppesRepondentFauxSansRienLaisser) {
  // Through the service: made current with its one follow-up, changed, deleted with it.
  ASSERT_TRUE(CreerAbsence(FAlice, 0, FJour, FJour + 3, 0));
  // The wrapper answers only true or false; the new number is found through the table's current
  // article.
  const Cardinal N = Absences().Courant().NumeroArticleCourant();
  EXPECT_EQ(Absences().Lire(N).PlaceFin, FJour + 3);
  EXPECT_GE(Absences().Lire(N).DemiJourneesBulletin, 0) << "the count asked of the service";
  EXPECT_TRUE(ModifierPlaceFinAbsenceEleve(N, FJour + 5));
  EXPECT_TRUE(ModifierDateEcheanceAbsenceEleve(N, 46300));
  EXPECT_EQ(Absences().Lire(N).PlaceFin, FJour + 5);
  // Still a single follow-up after the two changes: neither the new end nor the due date adds
  // another.
  const TCardinalDynArray Suivis = FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(N, GAR_Absence);
  ASSERT_EQ(Suivis.size(), 1u);
  const Cardinal S = Suivis.front();
  // Refusals: false (0 for a number), nothing left.
  const Cardinal Avant = Absences().NombreArticles();
  // Starts away from 0, so the check below proves that the refused creation wrote 0 itself.
  Cardinal Cree = 77;
  // A copy of the stored absence has the same student and start, which is enough for a refusal
  // whatever the other fields hold.
  TypeAbsenceEleve Doublon = Absences().Lire(N);
  EXPECT_FALSE(CreerAbsenceEleve(Doublon, true, Cree)) << "the same student and start";
  EXPECT_EQ(Cree, 0u);
  Doublon.NumeroEleve = 999;
  EXPECT_FALSE(CreerAbsenceEleveEtAcceder(Doublon, true)) << "a missing student";
  EXPECT_EQ(Absences().NombreArticles(), Avant);
  // The four calls are all made while the list is built, before the first check. N + 50 matches no
  // absence, and each wrapper must answer false without letting an exception out.
  for (const bool Fait : {ModifierPlaceFinAbsenceEleve(N + 50, 1), ModifierDJBulletinAbsenceEleve(N + 50, 1),
                          SupprimerAbsenceEleve(N + 50), SupprimerAbsencesEleve({N + 50})})
    EXPECT_FALSE(Fait);
  // The count is taken before the empty call and compared after it, since true alone would not
  // show that the service was left alone.
  const int Appels = FService->FSuppressionsTableau;
  EXPECT_TRUE(SupprimerAbsencesEleve({})) << "an empty array";
  EXPECT_EQ(FService->FSuppressionsTableau, Appels) << "calls nothing";
  EXPECT_TRUE(SupprimerAbsencesEleve({N}));
  EXPECT_FALSE(Absences().ArticleExiste(N));
  EXPECT_FALSE(FBase->Table<TXiSuiviAbsenceRetard>()->ArticleExiste(S)) << "its follow-up with it";
}

TEST_F(VltAbsenceEleve, UneAbsenceOuverteFinitAvantMaintenant) {
  // Tuesday 11:00, a worked place after a worked one.
  DefinirHorloge([] { return Date(2026, 9, 15) + 11.0 / 24; });
  // Open from Tuesday's first place, with the time now set to that same morning.
  const Cardinal Ouverte = Absence(FAlice, FJour, cOuverte);
  const Cardinal Maintenant = Cardinal(*Places().PlaceDeDateHeure(Now()));
  // Checked first because the two expected ends below are now and the place just before. If either
  // were not worked, the real end would fall further back and prove nothing about "at" or
  // "before".
  ASSERT_TRUE(Places().EstPlaceTravaillee(Integer(Maintenant)) && Places().EstPlaceTravaillee(Integer(Maintenant) - 1));
  EXPECT_EQ(TAbsence::PlaceFinReelle(Ouverte), Maintenant) << "at or before";
  // The two helpers differ twice: this one stops one place earlier, and for a missing absence it
  // answers 0 where the other throws.
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(Ouverte), Maintenant - 1) << "strictly before";
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(Ouverte + 9), 0u);
  EXPECT_THROW(TAbsence::PlaceFinReelle(Ouverte + 9), EExceptionArticleInexistant);
  // Listed in every later range and date of its student.
  EXPECT_EQ(TAbsence::ListeAbsencesDEleveEntreLesPlaces(FAlice, FJour + 5000, FJour + 6000), TCardinalDynArray{Ouverte});
  EXPECT_EQ(TAbsence::ListeAbsencesDEleve(FAlice, Date(2027, 3, 1), Date(2027, 3, 2)),
            TCardinalDynArray{Ouverte});
  EXPECT_TRUE(TAbsence::ListeAbsencesDEleve(FBruno, Date(2027, 3, 1), Date(2027, 3, 2)).empty());
  // With the time set before the school year there is no place to end on, and the answer is 0
  // rather than an exception.
  DefinirHorloge([] { return Date(2026, 8, 1); });
  EXPECT_EQ(TAbsence::PlaceFinReelle(Ouverte), 0u) << "before the year";
}

TEST_F(VltAbsenceEleve, LesDatesEtHeuresEtLaPeriode) {
  const Cardinal Fermee = Absence(FAlice, FJour + 2, FJour + 5);
  // Starts the day before, on its third place: FJour - 20 is Monday's first.
  const Cardinal Ouverte = Absence(FBruno, FJour - 20 + 2, cOuverte);
  // Cuts a text at each space. The loop goes one step past the last character so that the final
  // piece is added too; "a b" gives "a" and "b".
  const auto Morceaux = [](const String& S) {
    std::vector<String> R;
    size_t D = 0;
    for (size_t I = 0; I <= S.size(); ++I)
      if (I == S.size() || S[I] == u' ') R.push_back(S.substr(D, I - D)), D = I + 1;
    return R;
  };
  // The hours are taken from the helpers and not written out, so the check bears on the sentence's
  // shape and not on how hours are displayed.
  const String H1 = TAbsence::StrHeureDebut(Fermee), H2 = TAbsence::StrHeureFin(Fermee);
  // On a single day the sentence names the date once and then both hours; the flag set to true
  // drops the leading "le".
  EXPECT_EQ(Morceaux(TAbsence::StrDatesEtHeures(Fermee, false)),
            (std::vector<String>{u"le", u"15/09", u"de", H1, u"à", H2}));
  EXPECT_EQ(Morceaux(TAbsence::StrDatesEtHeures(Fermee, true)).front(), u"15/09");
  const std::vector<String> O = Morceaux(TAbsence::StrDatesEtHeures(Ouverte, false));
  // An open absence starts with "du" and stops after its start hour, having no end to give.
  EXPECT_EQ(O.front(), u"du");
  EXPECT_EQ(O.back(), TAbsence::StrHeureDebut(Ouverte)) << "no \"au\" part";
  // The end label: of the day's last place at its end, else the start of the next place.
  const TParametresLibelle& L = *FBase->Parametres<TParametresLibelle>();
  // The absence ends on index 5 of the day, so its end is the boundary numbered 6, the start of
  // the next place.
  EXPECT_EQ(H2, L.GetLibelleBornePlace(6));
  // Ends on index 19, the last of 20. Its end is boundary 20, the end of the day, and not the
  // first boundary of the next day.
  const Cardinal FinDeJour = Absence(FAlice, FJour + 10, FJour + 19);
  EXPECT_EQ(TAbsence::StrHeureFin(FinDeJour), L.GetLibelleBornePlace(20));
  // An absence touching the period on one day counts once.
  EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(FAlice, Date(2026, 9, 15), Date(2026, 9, 15)), 2);
  EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(FAlice, Date(2026, 9, 16), Date(2026, 9, 20)), 0);
}

TEST_F(VltAbsenceEleve, LeCritereDExtractionEtapeParEtape) {
  const Cardinal Maladie = Motif(u"MALADIE");
  const Cardinal N = Absence(FAlice, FJour, FJour + 3, Maladie);
  // A criterion that lets everything through: a period around the absence, and both answers
  // accepted for each yes-or-no test. The check below confirms it, so each later refusal is due to
  // the one field changed.
  TypeCritereAbsence C;
  C.PeriodeNotation = {Date(2026, 9, 1), Date(2026, 9, 30)};
  C.RA = C.Recevabilite = C.EstMotifSante = C.EstHorsEtab = {true, true};
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(N, C));
  // One case is a label shown on failure, the change made to the neutral criterion and the answer
  // expected.
  struct TCas {
    const char* Etape;
    std::function<void(TypeCritereAbsence&)> Changer;
    bool Attendu;
  };
  // Asking for a reason with no reason listed refuses the absence; listing its own accepts it.
  // Keeping only the period skips the test on receivability, so the same setting that refuses
  // alone passes there, yet the settled test still applies and refuses.
  const std::vector<TCas> Cas = {
      {"1 period", [](TypeCritereAbsence& X) { X.PeriodeNotation = {Date(2026, 10, 1), Date(2026, 10, 2)}; }, false},
      {"2.1 reason", [&](TypeCritereAbsence& X) { X.RechercheMotif = true; }, false},
      {"2.1 reason listed", [&](TypeCritereAbsence& X) { X.RechercheMotif = true; X.ListeMotif.Ajouter(Maladie); }, true},
      {"2.3 receivable", [](TypeCritereAbsence& X) { X.Recevabilite = {true, false}; }, false},
      {"2 only the period", [](TypeCritereAbsence& X) { X.QueCriterePeriode = true; X.Recevabilite = {true, false}; }, true},
      {"2.4 letters", [](TypeCritereAbsence& X) { X.AvecMinEnvoi = true; X.NbMinEnvoi = 1; }, false},
      {"3 settled", [](TypeCritereAbsence& X) { X.QueCriterePeriode = true; X.RA = {true, false}; }, false},
      {"4 urgent without due date", [](TypeCritereAbsence& X) { X.EnvoiUrgent = true; }, false},
  };
  for (const TCas& K : Cas) {
    // Each case starts from a fresh copy, so no change carries over to the next.
    TypeCritereAbsence X = C;
    K.Changer(X);
    EXPECT_EQ(TAbsence::AbsenceDansCritereExtraction(N, X), K.Attendu) << K.Etape;
  }
  // Urgent depends on the clock, set to the 16th: a due date of the 16th is reached, one of the
  // 17th is not. Having no due date was refused in the cases above.
  TypeCritereAbsence Urgent = C;
  Urgent.EnvoiUrgent = true;
  ASSERT_TRUE(ModifierDateEcheanceAbsenceEleve(N, Date(2026, 9, 16)));
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(N, Urgent)) << "due today";
  ASSERT_TRUE(ModifierDateEcheanceAbsenceEleve(N, Date(2026, 9, 17)));
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(N, Urgent)) << "due tomorrow";
}

// The subjects of the student's courses over the absence: each once, in the courses' order; the
// labels sorted, a label with a space set between spaces, a comma made a space, an empty one left.
TEST_F(VltAbsenceEleve, LesMatieresDUneAbsence) {
  TypeClasse K{};
  K.Ident = 21;
  K.Nom = u"6A";
  const Cardinal Classe = FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  // Alice reaches the courses only through her class. Bruno is in no class, which is why the text
  // for his absence is empty at the end.
  Membre(FAlice, TypeGenreRessource::Classe, Classe, Date(2026, 9, 1), Date(2027, 6, 30));
  const auto Matiere = [&](const char16_t* ALibelle) {
    TypeMatiere M{};
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = ++FIdent;
    M.Libelle = ALibelle;
    // A different code for each subject, built from its identifier.
    M.Code = u"C" + IntToStr(Integer(FIdent));
    return FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  };
  const auto Cours = [&](Cardinal APlace, Cardinal AMatiere) {
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.Place = APlace;
    C.Duree = 1;
    // The course runs in all the weeks of the year, and so does its link to the class, so the week
    // of the absence cannot leave it out.
    C.DomaineCours = DomaineAnneeComplete;
    C.NumeroMatiere = AMatiere;
    const Cardinal N = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
    // The course and its class are tied by a separate article; without it the course would belong
    // to nobody and would not be found.
    TypeRelationCoursRessource L{};
    FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroCours = N;
    L.GenreRessource = TypeGenreRessource::Classe;
    L.NumeroRessource = Classe;
    L.DomaineRelation = DomaineAnneeComplete;
    FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L);
    return N;
  };
  const Cardinal Maths = Matiere(u"maths, info"), Arts = Matiere(u"Arts plastiques"), Anglais = Matiere(u"anglais");
  // The label is a single space: the subject is still listed by number but gives no text.
  const Cardinal SansLibelle = Matiere(u" ");
  // Tuesday's places 0 to 4 of the day; the Wednesday course is after the absence.
  Cours(20, Maths);
  Cours(21, Arts);
  Cours(22, Maths);
  Cours(23, Anglais);
  Cours(24, SansLibelle);
  Cours(25, 0);
  Cours(40, Matiere(u"EPS"));
  // Six places, 0 to 5 of Tuesday, which cover the courses at 20 to 25 and stop well before the
  // one at 40.
  const Cardinal A = Absence(FAlice, FJour, FJour + 5);
  // Courses' order, not label order. The second maths, the course without subject and Wednesday's
  // sport are left out.
  EXPECT_EQ(TAbsence::ListeMatieresAbsence(A), (TCardinalDynArray{Maths, Arts, Anglais, SansLibelle}));
  // "maths, info" becomes "maths  info", its two spaces doubled.
  EXPECT_EQ(TAbsence::StrMatieresAbsence(A), u"anglais, Arts  plastiques , maths    info ");
  EXPECT_EQ(TAbsence::StrMatieresAbsence(Absence(FBruno, FJour, FJour + 5)), u"");
}

TEST_F(VltAbsenceEleve, ApresChargementLaCopieDAbordChaqueChangementJournalise) {
  DossierTemporaire Dossier;
  // Makes the base one that was read from a file in this folder, so the corrections have a file to
  // copy.
  FichierLu(Dossier);
  test::TJournauxEssaiPublies Journaux;
  const Cardinal Dispense = Motif(u"EPS", true);
  // Alice: the second starts on the last place of the first.
  const Cardinal A1 = Absence(FAlice, FJour, FJour + 4);
  // The two absences share one place, FJour + 4, and both are closed.
  const Cardinal A2 = Absence(FAlice, FJour + 4, FJour + 6);
  // Bruno: an open absence, then a later one.
  const Cardinal B1 = Absence(FBruno, FJour - 40, cOuverte);
  const Cardinal B2 = Absence(FBruno, FJour + 2, FJour + 3);
  // A dispensation that wrongly holds 150 in its half-days, far from the others so that it
  // overlaps nothing.
  const Cardinal D = Absence(FAlice, FJour + 100, FJour + 102, Dispense, 150);
  CorrigerAbsencesSelonVersion(*FNetBase, CreerVersion({10, 9, 0, 0}));
  // The value must still be 150 here: the corrections by version leave it, and the recalculation
  // called next sets it to 0.
  EXPECT_EQ(Absences().Lire(D).DemiJourneesBulletin, 150) << "the dispensations are their own step's";
  RecalculerDureesDispenses();
  EXPECT_TRUE(Absences().ArticleExiste(A1));
  EXPECT_FALSE(Absences().ArticleExiste(A2)) << "overlap of closed absences deleted";
  EXPECT_TRUE(Absences().ArticleExiste(B2)) << "kept";
  // The later absence starts at FJour + 2, so the open one is closed on the place before, FJour +
  // 1, and they no longer overlap.
  EXPECT_EQ(Absences().Lire(B1).PlaceFin, FJour + 1) << "closed before the later one";
  EXPECT_EQ(Absences().Lire(D).DemiJourneesBulletin, 0) << "a dispensation counts no half-day";
  // The copy's name goes on after "Base.lu-", so the folder is searched for a file with that
  // beginning; rfind from position 0 matches only at the start.
  bool Copie = false;
  for (const auto& F : std::filesystem::directory_iterator(Dossier.Chemin()))
    Copie = Copie || F.path().filename().string().rfind("Base.lu-", 0) == 0;
  EXPECT_TRUE(Copie);
  // Alice's deletion, then Bruno's closing (students in number order).
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Suppression après chargement : ABSENCEELEVE"), String::npos);
  // The entry names the absence by its identifier, not by its article number.
  EXPECT_NE(Journaux->FEntrees[1].find(u"fermée après chargement : ABSENCEELEVE " +
                                       IntToStr(Integer(Absences().IdentDeNumero(B1)))),
            String::npos);
}

TEST_F(VltAbsenceEleve, UneAbsenceRefuseeGardeSesSuivisSurLAncienneGrille) {
  test::TJournauxEssaiPublies Journaux;
  // From 10 places of 60 minutes to the current 20 of 30: index 2 of a day moves to 4; an
  // absence over the day's end keeps its end.
  const Cardinal Jour = 15 * 10;  // day 15 of the older grid
  const Cardinal Deplacee = Absence(FAlice, Jour + 2, Jour + 3);
  ConvertirPlacesAbsences(10, 60);
  // Index 2 starts 120 minutes into the day, which is index 4 in half-hours: 304. Index 3 ends at
  // 240 minutes, so the last half-hour covered is index 7: 307. The start moves to the first new
  // place and the end to the last one, which keeps the length.
  EXPECT_EQ(Absences().Lire(Deplacee).PlaceDebut, 15 * 20 + 4u);
  EXPECT_EQ(Absences().Lire(Deplacee).PlaceFin, 15 * 20 + 7u);
  // Refused moves: deleted and made again with its follow-up under the new number.
  Absences().Supprimer(Deplacee);
  const Cardinal Refusee = Absence(FAlice, Jour + 2, Jour + 3);
  const Cardinal S = Suivi(Refusee, 0, u"appel");
  // Only the change is refused, so the conversion has to go through deletion and creation.
  FService->FRefuserModifier = true;
  ConvertirPlacesAbsences(10, 60);
  // The absence was made again, so nothing is lost and nothing is journalled.
  EXPECT_TRUE(Journaux->FEntrees.empty());
  // Found by student and start, as its number is not known in advance.
  const Cardinal Nouvelle = TAbsence::GetArticleNumero([&] {
    TypeAbsenceEleve K{};
    K.NumeroEleve = FAlice;
    K.PlaceDebut = 15 * 20 + 4;
    return K;
  }());
  ASSERT_NE(Nouvelle, 0u);
  // The follow-up took the last identifier, so FIdent - 1 is the one the refused absence had.
  EXPECT_NE(Absences().Lire(Nouvelle).Ident, FIdent - 1) << "a new article";
  // The follow-up must hang on the new number; its comment shows that the content came along.
  const TCardinalDynArray Suivis = FBase->Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Nouvelle, GAR_Absence);
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(FBase->Table<TXiSuiviAbsenceRetard>()->Lire(Suivis[0]).Commentaire, u"appel");
  // Refused again: kept as it was with its follow-up, journalled.
  FService->FRefuserCreer = true;
  const Cardinal Gardee = Absence(FBruno, Jour + 2, Jour + 3);
  const Cardinal SG = Suivi(Gardee, 0, u"lettre");
  // Emptied so that only this conversion's entries are looked at.
  Journaux->FEntrees.clear();
  ConvertirPlacesAbsences(10, 60);
  EXPECT_EQ(Absences().Lire(Gardee).PlaceDebut, Jour + 2);
  EXPECT_TRUE(FBase->Table<TXiSuiviAbsenceRetard>()->ArticleExiste(SG));
  // Alice's absence is in the base as well and may add an entry, so the last one is examined; it
  // must name Bruno.
  ASSERT_FALSE(Journaux->FEntrees.empty());
  EXPECT_NE(Journaux->FEntrees.back().find(u"ancienne grille"), String::npos);
  EXPECT_NE(Journaux->FEntrees.back().find(u"élève " + IntToStr(Integer(FBruno))), String::npos);
  // The first follow-up must not still be tied to the old number at the old place. The conditions
  // are joined so that each article is read only if the one before allows it.
  EXPECT_FALSE(FBase->Table<TXiSuiviAbsenceRetard>()->ArticleExiste(S) &&
               FBase->Table<TXiSuiviAbsenceRetard>()->Lire(S).NumeroElement == Refusee &&
               Absences().Lire(Refusee).PlaceDebut == Jour + 2);
}

TEST_F(VltAbsenceEleve, UneAbsenceAuDelaDuNouveauJourEstSupprimee) {
  // To 8 places of 60 minutes: index 9 of a day lies beyond it.
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 1;
  V.SequencesParJour = 8;
  V.DureeSequence = 1.0 / 24;
  // Must come before the conversion, which is given only the older grid and takes the new one from
  // the parameters.
  FBase->Parametres<TParametresGrille>()->Initialiser(V);
  // Starts and ends on index 9, while the new day stops at index 7, so no place is left for it.
  const Cardinal Perdue = Absence(FAlice, 15 * 10 + 9, 15 * 10 + 9);
  // Over two days: it starts on the next open day.
  const Cardinal Suivante = Absence(FBruno, 15 * 10 + 9, 16 * 10 + 3);
  ConvertirPlacesAbsences(10, 60);
  EXPECT_FALSE(Absences().ArticleExiste(Perdue));
  EXPECT_EQ(Absences().Lire(Suivante).PlaceDebut, 16 * 8u);
  EXPECT_EQ(Absences().Lire(Suivante).PlaceFin, 16 * 8 + 3u);
}

TEST_F(VltAbsenceEleve, LesDemiJourneesDuBulletinSurLAbsenceEntiere) {
  const TRequetesAbsenceEleve& R = *FBase->Requetes<TRequetesAbsenceEleve>();
  // Places 0 and 1, then 2 and 3 for the second absence: they touch without overlapping and lie in
  // the same half-day.
  const Cardinal A1 = Absence(FAlice, FJour, FJour + 1);
  const Cardinal A2 = Absence(FAlice, FJour + 2, FJour + 3);
  // The stored count is in hundredths, so one raw half-day is 100.
  const Integer Brutes = 100 * R.GetNombreDemiJourneesBrutes(A2);
  // With a count of 0 the comparisons below would show nothing.
  ASSERT_GT(Brutes, 0);
  // Storing exactly the raw count marks the value as not changed by hand, which is when the shared
  // half-day is taken off. If the raw count is one, 100 is stored and 0 comes back.
  ASSERT_TRUE(ModifierDJBulletinAbsenceEleve(A2, Brutes));
  EXPECT_EQ(DemiJourneesBulletinDAbsenceEntre(A2, 0, FJour + 500), Brutes - 100) << "its first half-day shared";
  // 37 is not the raw count, so it is taken as given and returned whole, with nothing taken off
  // for the neighbour.
  ASSERT_TRUE(ModifierDJBulletinAbsenceEleve(A2, 37));
  EXPECT_EQ(DemiJourneesBulletinDAbsenceEntre(A2, 0, FJour + 500), 37) << "a stored value of its own";
  EXPECT_EQ(DemiJourneesBulletinDAbsenceEntre(A2, FJour + 400, FJour + 500), 0) << "no overlap";
  // Another student's absence just before shares nothing.
  Absences().Supprimer(A1);
  Absence(FBruno, FJour, FJour + 1);
  ASSERT_TRUE(ModifierDJBulletinAbsenceEleve(A2, Brutes));
  EXPECT_EQ(DemiJourneesBulletinDAbsenceEntre(A2, 0, FJour + 500), Brutes);
}

TEST_F(VltAbsenceEleve, LesLettresAuxMaitresDeStageEtLesElementsAbsents) {
  TXiLettreType& Lettres = *FBase->Table<TXiLettreType>();
  // Creates a letter type for one kind of recipient; the count below depends on that kind.
  const auto Lettre = [&](TypeGenreIndividuMessage AGenre) {
    TypeLettreTypeCP L{};
    Lettres.InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.Libelle = u"L" + IntToStr(Integer(FIdent));
    L._GenreDestinataire = Integer(AGenre);
    return Lettres.CreerArticleSansControle(L);
  };
  const Cardinal N = Absence(FAlice, FJour, FJour + 1);
  // Four follow-ups, three with a letter and one without.
  Suivi(N, Lettre(GIM_Responsable));
  Suivi(N, Lettre(GIM_MaitreDeStage));
  Suivi(N, Lettre(GIM_Eleve));
  Suivi(N);
  // The one without a letter is not counted, hence 3. With the flag set to true the letter to the
  // internship tutor is left out, hence 2.
  EXPECT_EQ(NombreLettresEnvoyees(GAR_Absence, N, false), 3);
  EXPECT_EQ(NombreLettresEnvoyees(GAR_Absence, N, true), 2);
  // A missing element counts nothing, not the follow-ups of no element.
  Suivi(0, Lettre(GIM_Responsable));
  EXPECT_EQ(NombreLettresEnvoyees(GAR_Absence, N + 40, false), 0);
  // A kind outside the known ones counts nothing and does not throw.
  EXPECT_EQ(NombreLettresEnvoyees(TypeGenreAbsenceRetard(7), N, false), 0);
}

TEST_F(VltAbsenceEleve, LesMotifsEtLesGrillesDeChaqueBase) {
  const Cardinal Maladie = Motif(u"MALADIE");
  // There is no absence yet, so even the absence of reason, number 0, is not in use.
  EXPECT_FALSE(MotifAbsenceEleveEstUtilise(0));
  Absence(FAlice, FJour, FJour + 1);
  EXPECT_TRUE(MotifAbsenceEleveEstUtilise(0)) << "an absence without reason";
  EXPECT_FALSE(MotifAbsenceEleveEstUtilise(Maladie));
  EXPECT_FALSE(MotifAbsenceEleveEstUtilise(Maladie + 30)) << "a missing reason";
  TypeMotifAbsenceEleve Cherche{};
  // The search trims the spaces around the label but respects case: the same word in small letters
  // finds nothing and gives 0.
  Cherche.Libelle = u"  MALADIE ";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(Cherche), Maladie);
  Cherche.Libelle = u"Maladie";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(Cherche), 0u);
  // A missing reason is given white instead of an error.
  EXPECT_EQ(TMotifAbsenceEleve::GetCouleur(Maladie + 30), 0xFFFFFF);

  ASSERT_TRUE(InitialiserGrillesAbsences(3));
  ASSERT_EQ(GrillesAbsences().size(), 3u);
  // One cell for each place of a week: 7 days of 20 places.
  EXPECT_EQ(GrillesAbsences()[0].size(), 140u);
  // The last cell of the last week, to show that the initial value -1 reaches the whole array.
  EXPECT_EQ(GrillesAbsences()[2][139].MotifAbsence, -1);
  // The refusal comes before anything is touched: the three weeks already there stay.
  EXPECT_FALSE(InitialiserGrillesAbsences(53)) << "more than 52 weeks";
  EXPECT_EQ(GrillesAbsences().size(), 3u);
  LibererGrillesAbsences(0);
  EXPECT_EQ(GrillesAbsences().size(), 3u) << "another base's";
  // Number 1 is this base's memo, so it is emptied now, whereas freeing number 0 changed nothing
  // here.
  LibererGrillesAbsences(1);
  EXPECT_TRUE(GrillesAbsences().empty());
}

}  // namespace
}  // namespace qv
