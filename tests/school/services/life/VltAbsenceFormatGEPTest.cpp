// The imported absences brought into the base: the grid set from the absence sequences and the
// imported start minutes, the courses deleted only when the caller confirms and the base is
// copied, and each imported line of the year made a lateness or an absence through the services.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "core/base/DateHeure.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltAbsenceFormatGEP.h"
#include "school/services/life/ServiceAbsenceFormatGEP.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {
namespace {

constexpr TDateTime cHeureImport = 1.0 / 24, cMinuteImport = 1.0 / 1440;

// The absences' stand-in keeping each record it is asked to create.
class TAbsencesEleveEssai : public test::TJournalIServiceAbsenceEleve {
 public:
  using test::TJournalIServiceAbsenceEleve::TJournalIServiceAbsenceEleve;
  void Creer(const TypeAbsenceEleve& AAbsence, Boolean AAffecterStatutMotif, Cardinal& ANumeroCree) override {
    test::TJournalIServiceAbsenceEleve::Creer(AAbsence, AAffecterStatutMotif, ANumeroCree);
    FCreees.push_back(AAbsence);
  }
  std::vector<TypeAbsenceEleve> FCreees;
};

class VltAbsenceFormatGEP : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    test::CreerServicesJournalises(Liste(), FBase, &FJournal);
    FAbsences = Creer<TAbsencesEleveEssai>(Liste(), FBase, &FJournal);
    Creer<TServiceAbsenceFormatGEP>(Liste(), FBase);
    // The course services that delete courses.
    Creer<TServiceCoursDirect>(Liste(), nullptr, FBase);
    Creer<TServiceRessourceCoursDirect>(Liste(), nullptr, FBase);
    Creer<TAPICoursNormal>(Liste(), nullptr, FBase);
  }
  void TearDown() override {
    InstallerCopieAvantSuppressionCours({});
    BaseCourante::TearDown();
  }
  TParametresGrille& Grille() { return *FBase->Parametres<TParametresGrille>(); }
  TParametresLibelle& Libelles() { return *FBase->Parametres<TParametresLibelle>(); }
  void Sequence(TypeGenreSequence AGenre, double ADebut, double AFin) {
    TypeSequenceAbsence S{};
    FBase->Table<TXiSequenceAbsence>()->InitialiserContenu(S);
    S.Ident = ++FIdent;
    S.CodeSequence = u"Q" + IntToStr(static_cast<Integer>(FIdent));
    S.GenreSequence = AGenre;
    S.HeureDebutSequence = ADebut * cHeureImport;
    S.HeureFinSequence = AFin * cHeureImport;
    ASSERT_NE(FBase->Table<TXiSequenceAbsence>()->CreerArticleSansControle(S), 0u);
  }
  // The school day of 8:00 to 17:30, the morning ending at 12:00.
  void JourneeType() {
    Sequence(SeqSoir, 16, 17.5);
    Sequence(SeqMatin, 11, 12);
    Sequence(SeqMatin, 8, 9);
    Sequence(SeqSoir, 13.5, 14.5);
  }
  Cardinal Absence(TypeGenreAbsence AGenre, TDateTime ADebut, TDateTime AFin, Single ADj = 0, Cardinal ANbRetards = 0) {
    TypeAbsenceFormatGEP A{};
    FBase->Table<TXiAbsenceFormatGEP>()->InitialiserContenu(A);
    A.Ident = ++FIdent;
    A.NumeroEleve = 5;
    A.NumeroMotif = 7;
    A.Genre = AGenre;
    A.DateHeureDebut = ADebut;
    A.DateHeureFin = AFin;
    A.DjAjustees = ADj;
    A.NbRetards = ANbRetards;
    return FBase->Table<TXiAbsenceFormatGEP>()->CreerArticleSansControle(A);
  }
  Cardinal Cours() {
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.Place = 2;
    C.Duree = 2;
    C.DomaineCours.InclureIntervalle(1, 10);
    return FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  }
  template <class F>
  void Transaction(F&& ATravail) {
    DansTransaction(FBase, [&] { ATravail(); });
  }
  test::TJournalEssai FJournal;
  TRef<TAbsencesEleveEssai> FAbsences;
  Cardinal FIdent = 100;
};

TEST_F(VltAbsenceFormatGEP, LaGrilleSuitLesSequencesEtLesMinutesImportees) {
  const TDateTime Jour = EncodeDate(2026, 9, 7);
  struct Cas {
    const char* Nom;
    bool Sequences;
    std::vector<Integer> Minutes;  // the imported absences' start minutes past 10:00
    Cardinal PlacesParSequence, SequencesParJour, PlaceDemiJournee;
    double Debut;  // the first label, in hours
  };
  const Cas LCas[] = {
      // On the hour and half hour: the places per sequence stay; 8:00 to 18:00, morning to 12:00.
      {"heures et demies", true, {0, 30}, 2, 10, 8, 8},
      {"quart d'heure", true, {0, 15}, 4, 10, 16, 8},
      {"dix minutes", true, {10}, 6, 10, 24, 8},
      // The walk stops at the finest grid: a quarter hour after it changes nothing.
      {"dix minutes puis quart", true, {10, 45}, 6, 10, 24, 8},
      {"quart puis dix minutes", true, {15, 10}, 6, 10, 24, 8},
      // No sequence: ten sequences from midnight, the half-day in the middle.
      {"sans sequence", false, {}, 2, 10, 10, 0},
  };
  for (const Cas& X : LCas) {
    SCOPED_TRACE(X.Nom);
    for (Cardinal N : FBase->Table<TXiSequenceAbsence>()->ListeNumeros()) FBase->Table<TXiSequenceAbsence>()->SupprimerEnMemoire(N);
    for (Cardinal N : FBase->Table<TXiAbsenceFormatGEP>()->ListeNumeros()) FBase->Table<TXiAbsenceFormatGEP>()->SupprimerEnMemoire(N);
    PreparerAnnee(*FBase);
    if (X.Sequences) JourneeType();
    for (Integer M : X.Minutes) Absence(T_Absence, Jour + 10 * cHeureImport + M * cMinuteImport, Jour + 11 * cHeureImport);
    Transaction([] { AlignerGrilleSurAbsencesFormatGEP(); });
    EXPECT_EQ(Grille().GetPlacesParSequence(), X.PlacesParSequence);
    EXPECT_EQ(Grille().GetSequencesParJour(), X.SequencesParJour);
    EXPECT_EQ(Grille().GetPlaceDemiJourneeAbsence(), X.PlaceDemiJournee);
    // The labels and sequences made again for the new day, from the first morning start.
    const Integer PJ = Grille().PlacesParJour();
    ASSERT_EQ(Libelles().GetLibellesHoraires()[H_Debut].size(), static_cast<size_t>(PJ) + 1);
    EXPECT_NEAR(Libelles().GetHeure(H_Debut, 0), X.Debut * cHeureImport, 1e-9);
    EXPECT_NEAR(Libelles().GetHeure(H_Debut, 1), X.Debut * cHeureImport + 60.0 / X.PlacesParSequence * cMinuteImport, 1e-9);
    EXPECT_EQ(Libelles().GetSequences().size(), X.SequencesParJour);
  }
}

TEST_F(VltAbsenceFormatGEP, SeulesLesSequencesDuSoirDonnentUneJourneeDepuisMinuit) {
  Sequence(SeqSoir, 13.5, 17.5);
  Sequence(SeqRepas, 12, 13);
  Transaction([] { AlignerGrilleSurAbsencesFormatGEP(); });
  // 0:00 to 18:00: eighteen sequences; no morning: the half-day in the middle.
  EXPECT_EQ(Grille().GetSequencesParJour(), 18u);
  EXPECT_EQ(Grille().GetPlaceDemiJourneeAbsence(), 18u);
  EXPECT_EQ(Libelles().GetHeure(H_Debut, 0), 0);
}

TEST_F(VltAbsenceFormatGEP, LesCoursNeSontSupprimesQueSurConfirmationApresUneCopie) {
  test::TJournauxEssaiPublies Journaux;
  JourneeType();
  const Cardinal C = Cours();
  // Places per day unchanged: the course stays, nothing to confirm; an imposed grid keeps its
  // labels.
  Transaction([&] { Grille().SetGrilleImposeeParKRT(true); });
  const TDateTime Label3 = Libelles().GetHeure(H_Debut, 3);
  Transaction([] { AlignerGrilleSurAbsencesFormatGEP(); });
  EXPECT_TRUE(FBase->Table<TXiCours>()->ArticleExiste(C));
  EXPECT_TRUE(Grille().GetGrilleImposeeParKRT());
  EXPECT_EQ(Libelles().GetHeure(H_Debut, 3), Label3);

  // A quarter-hour import would make 40 places of 20: without confirmation, refused, nothing
  // changed; confirmed without a copy of the base, or with a copy that fails, the same.
  Absence(T_Absence, EncodeDate(2026, 9, 7) + 9.25 * cHeureImport, EncodeDate(2026, 9, 7) + 10 * cHeureImport);
  EXPECT_THROW(Transaction([] { AlignerGrilleSurAbsencesFormatGEP(); }), ESuppressionCoursNonConfirmee);
  EXPECT_THROW(Transaction([] { AlignerGrilleSurAbsencesFormatGEP(true); }), Exception);
  InstallerCopieAvantSuppressionCours([] { return false; });
  EXPECT_THROW(Transaction([] { AlignerGrilleSurAbsencesFormatGEP(true); }), Exception);
  EXPECT_TRUE(FBase->Table<TXiCours>()->ArticleExiste(C));
  EXPECT_EQ(Grille().GetPlacesParSequence(), 2u);
  EXPECT_EQ(Grille().PlacesParJour(), 20);

  // Confirmed and copied: the course deleted and counted in the journal, the grid no longer
  // imposed.
  Integer Copies = 0;
  InstallerCopieAvantSuppressionCours([&] { return ++Copies > 0; });
  Transaction([] { AlignerGrilleSurAbsencesFormatGEP(true); });
  EXPECT_EQ(Copies, 1);
  EXPECT_FALSE(FBase->Table<TXiCours>()->ArticleExiste(C));
  EXPECT_EQ(Grille().PlacesParJour(), 40);
  EXPECT_FALSE(Grille().GetGrilleImposeeParKRT());
  const auto Ligne = std::find_if(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                                  [](const String& E) { return E.starts_with(u"Base|Information|Cours supprimés : 1|"); });
  EXPECT_NE(Ligne, Journaux->FEntrees.end());
}

TEST_F(VltAbsenceFormatGEP, LesAbsencesDeLAnneeDeviennentRetardsEtAbsences) {
  JourneeType();
  // The year's first day is Tuesday 1 September 2026, its weeks counted from Monday 31 August; a
  // day of 20 places of 30 minutes from 8:00.
  const TDateTime Lundi = EncodeDate(2026, 9, 7), Mardi = EncodeDate(2026, 9, 8), Premier = EncodeDate(2026, 9, 1);
  const Cardinal Retard = Absence(T_Retard, Lundi + 9.5 * cHeureImport, Lundi + 9.5 * cHeureImport, 0, 3);
  const Cardinal Matin = Absence(T_Absence, Mardi + 8 * cHeureImport, Mardi + 12 * cHeureImport, -1.5f);
  // Left: starting before the first day, ending 365 days after it, ending before it starts; the
  // one ending 364 days after it is converted.
  Absence(T_Absence, Premier - 1 + 8 * cHeureImport, Premier + 9 * cHeureImport);
  const Cardinal Dernier = Absence(T_Absence, Premier + 364 + 8 * cHeureImport, Premier + 364 + 9 * cHeureImport);
  Absence(T_Absence, Premier + 365 + 8 * cHeureImport, Premier + 365 + 9 * cHeureImport);
  Absence(T_Absence, Mardi + 10 * cHeureImport, Mardi + 8 * cHeureImport);
  Transaction([] { ConvertirAbsencesFormatGEP(); });

  const std::vector<String> Lignes = FJournal.Lignes();
  // The lateness: its pupil, 7 days x 20 + 3 places, its reason, its count, no teacher.
  EXPECT_EQ(Lignes, (std::vector<String>{
                        u"IServiceRetard.Creer 5,143,7,3,0",
                        u"IServiceAbsenceEleve.Creer 1",
                        u"IServiceAbsenceEleve.Creer 1",
                        u"IServiceAbsenceEleve.ConvertirSuivantJoursOuvresEtFeries 0",
                        u"IServiceRetard.ConvertirSuivantJoursOuvresEtFeries",
                    }));
  // The converted lines are gone, the three left out stay.
  const TXiAbsenceFormatGEP& Table = *FBase->Table<TXiAbsenceFormatGEP>();
  for (const Cardinal N : {Retard, Matin, Dernier}) EXPECT_FALSE(Table.ArticleExiste(N)) << N;
  EXPECT_EQ(Table.NombreArticles(), 3u);
  // The morning of Tuesday: places 160 to 167, 1.5 half-days as 150 hundredths.
  ASSERT_EQ(FAbsences->FCreees.size(), 2u);
  EXPECT_EQ(FAbsences->FCreees[0].PlaceDebut, 160u);
  EXPECT_EQ(FAbsences->FCreees[0].PlaceFin, 167u);
  EXPECT_EQ(FAbsences->FCreees[0].NumeroEleve, 5u);
  EXPECT_EQ(FAbsences->FCreees[0].NumeroMotif, 7u);
  EXPECT_EQ(FAbsences->FCreees[0].DemiJourneesBulletin, 150u);
}

TEST_F(VltAbsenceFormatGEP, UnServiceQuiRefuseLaisseLaLigneEtLaSuiteContinue) {
  JourneeType();
  const TDateTime Lundi = EncodeDate(2026, 9, 7);
  const Cardinal Retard = Absence(T_Retard, Lundi + 9 * cHeureImport, Lundi + 9 * cHeureImport, 0, 1);
  const Cardinal Absente = Absence(T_Absence, Lundi + 14 * cHeureImport, Lundi + 15 * cHeureImport);
  FJournal.Echec = u"IServiceRetard.Creer";
  Transaction([] { ConvertirAbsencesFormatGEP(); });
  const std::vector<String> Lignes = FJournal.Lignes();
  EXPECT_TRUE(FBase->Table<TXiAbsenceFormatGEP>()->ArticleExiste(Retard));
  EXPECT_FALSE(FBase->Table<TXiAbsenceFormatGEP>()->ArticleExiste(Absente));
  EXPECT_EQ(Lignes.back(), u"IServiceRetard.ConvertirSuivantJoursOuvresEtFeries");
}

}  // namespace
}  // namespace qv
