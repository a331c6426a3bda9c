// The content model of the timetable grids: blocks and lanes of simultaneous courses, the cell of
// a course within its column, the useful rows and columns, and the grid options in their tree.
#include <gtest/gtest.h>

#include <map>

#include "core/base/Unicode.h"
#include "tests/support/print/grid/GrilleEssai.h"

namespace qv {
namespace {

using essai::CoursEssai;
using essai::TCoursDansGrilleEssai;
using essai::TexteEssai;
using essai::TGrilleEssai;

// What one course received, copied out so that it can be checked after the walk over the courses
// has moved on. Debut and Taille are fractions of the column's width: the second of two lanes
// starts at 0.5 and is 0.5 wide.
struct TPlacement {
  Cardinal Couloir, NbCouloirs, Bloc;
  bool Seul;
  double Debut, Taille;
};

// The grid laid out; each course's lane, lanes, block and cell by its number.
std::map<Cardinal, TPlacement> Disposer(const TGrilleEssai& AGrille, const TOptionsImprimableGrille& AOptions = {}) {
  // The second argument is the number of places in a day; 0 is for grids whose rows are not
  // numbered day after day.
  TCoursDansGrilleEssai Cours(AGrille, 0);
  // The courses are loaded, then placed, and only then walked: the lanes, blocks and cells read
  // below are the outcome of both calls, made with the same options.
  Cours.InitialiserCours(AOptions, false);
  Cours.PositionnerCoursDansGrille(AOptions);
  std::map<Cardinal, TPlacement> R;
  // The walk starts before the first course, so CoursSuivant comes ahead of any reading of the
  // current one; false ends it.
  while (Cours.CoursSuivant()) {
    const TypeCoursImp& C = Cours.CoursCourant();
    const TypeCelluleCours Cellule = Cours.CalculerCellulesCoursCourant(AOptions);
    // Keyed by course number, so two courses sharing a number would leave only the last one here.
    // The cases below number theirs apart.
    R[C.NumeroCours] = {C.NumeroCouloir, C.NombreCouloirs, C.IdBlocHoraire, C.SeulCours, Cellule.DebutSegmentTranche,
                        Cellule.TailleSegmentTranche};
  }
  return R;
}

// Takes the list by value and moves it in; the grid's other settings keep their defaults.
TGrilleEssai Grille(std::vector<essai::TCoursGrilleEssai> ACours) {
  TGrilleEssai G;
  G.Cours = std::move(ACours);
  return G;
}

// Courses that overlap, even through a third one, form one block and share one lane count. In rank
// order each takes the first lane where it meets nobody. Without a link, A (0-1) takes lane 1, B
// (2) reuses it, C (2-3) meets B and takes 2, D (1-2) meets A, B and C and takes 3.
TEST(ContenuGrille, CouloirsDesCoursSimultanes) {
  struct TCas {
    const char* Nom;
    TGrilleEssai Grille;
    std::map<Cardinal, Cardinal> Couloirs;  // course -> lane
    Cardinal NbCouloirs;
  };
  // A at places 0-1, D at 1-2, B at 2 and C at 2-3, ranked A, B, C, D (their numbers 1 to 4).
  auto ABCD = [](Cardinal ALiaisonAC) {
    // A and C carry the same link number, 0 meaning none. Linked, they must share a lane: C joins
    // A in lane 1, which pushes B, met at place 2, to lane 2; D still needs the third.
    return Grille({CoursEssai(1, 0, 0, 2, TexteEssai(u"A"), 0, ALiaisonAC), CoursEssai(2, 0, 2, 1, TexteEssai(u"B")),
                   CoursEssai(3, 0, 2, 2, TexteEssai(u"C"), 0, ALiaisonAC), CoursEssai(4, 0, 1, 2, TexteEssai(u"D"))});
  };
  const std::vector<TCas> Cas = {
      // 2-3 and 3-4 overlap; the third at 4 meets only the second and goes back to lane 1.
      {"chaine",
       Grille({CoursEssai(1, 0, 2, 2, TexteEssai(u"X")), CoursEssai(2, 0, 3, 2, TexteEssai(u"Y")),
               CoursEssai(3, 0, 4, 1, TexteEssai(u"Z"))}),
       {{1, 1}, {2, 2}, {3, 1}},
       2},
      {"sans liaison", ABCD(0), {{1, 1}, {2, 1}, {3, 2}, {4, 3}}, 3},
      {"A et C lies", ABCD(5), {{1, 1}, {3, 1}, {2, 2}, {4, 3}}, 3},
  };
  for (const TCas& C : Cas) {
    // The lookups use at(), so a course lost by the layout throws and fails the test instead of
    // being read as zeros.
    const auto P = Disposer(C.Grille);
    for (const auto& [Numero, Couloir] : C.Couloirs) {
      EXPECT_EQ(P.at(Numero).Couloir, Couloir) << C.Nom << " course " << Numero;
      EXPECT_EQ(P.at(Numero).NbCouloirs, C.NbCouloirs) << C.Nom << " course " << Numero;
      // The block's number itself is left open; it only has to be the one of course 1, which is
      // present in each case.
      EXPECT_EQ(P.at(Numero).Bloc, P.at(1).Bloc) << C.Nom << ": one block";
      EXPECT_FALSE(P.at(Numero).Seul) << C.Nom;
    }
  }
}

// With several lanes a cell starts at (lane − 1) / lanes and is 1 / lanes wide: lane 2 of 3 gives
// 1/3 and 1/3. A course alone takes the whole column, unless it is held one week in two: it then
// keeps the half of its week.
TEST(ContenuGrille, CelluleDansSaColonne) {
  struct TCas {
    const char* Nom;
    TGrilleEssai Grille;
    std::map<Cardinal, std::pair<double, double>> Segments;  // course -> start, width
  };
  const std::vector<TCas> Cas = {
      {"hebdomadaire seul", Grille({CoursEssai(1, 0, 0, 1, TexteEssai(u"A"))}), {{1, {0, 1}}}},
      {"semaine 1 seul", Grille({CoursEssai(1, 0, 0, 1, TexteEssai(u"A"), 1)}), {{1, {0, 0.5}}}},
      {"semaine 2 seul", Grille({CoursEssai(1, 0, 0, 1, TexteEssai(u"A"), 2)}), {{1, {0.5, 0.5}}}},
      {"deux simultanes",
       Grille({CoursEssai(1, 0, 0, 2, TexteEssai(u"A")), CoursEssai(2, 0, 0, 2, TexteEssai(u"B"))}),
       {{1, {0, 0.5}}, {2, {0.5, 0.5}}}},
      // A third course overlapping both takes a third lane.
      {"tiers",
       Grille({CoursEssai(1, 0, 0, 2, TexteEssai(u"A")), CoursEssai(2, 0, 1, 2, TexteEssai(u"B")),
               CoursEssai(3, 0, 1, 1, TexteEssai(u"C"))}),
       {{1, {0, 1.0 / 3}}, {2, {1.0 / 3, 1.0 / 3}}, {3, {2.0 / 3, 1.0 / 3}}}},
      // A fortnight pair that overlaps shares the column as lanes, not as halves of the week.
      {"quinzaine simultanee",
       Grille({CoursEssai(1, 0, 0, 1, TexteEssai(u"A"), 1), CoursEssai(2, 0, 0, 1, TexteEssai(u"B"), 2)}),
       {{1, {0, 0.5}}, {2, {0.5, 0.5}}}},
  };
  for (const TCas& C : Cas) {
    const auto P = Disposer(C.Grille);
    for (const auto& [Numero, S] : C.Segments) {
      // EXPECT_DOUBLE_EQ allows a few units in the last place, which thirds need: they have no
      // exact binary form.
      EXPECT_DOUBLE_EQ(P.at(Numero).Debut, S.first) << C.Nom << " course " << Numero;
      EXPECT_DOUBLE_EQ(P.at(Numero).Taille, S.second) << C.Nom << " course " << Numero;
    }
  }
}

// Both courses hold places 3 and 4, but in columns 0 and 1. Overlap counts only within a column,
// so each is alone in its own block, at full width.
TEST(ContenuGrille, ColonnesDifferentesBlocsDifferents) {
  const auto P = Disposer(Grille({CoursEssai(1, 0, 3, 2, TexteEssai(u"A")), CoursEssai(2, 1, 3, 2, TexteEssai(u"B"))}));
  EXPECT_NE(P.at(1).Bloc, P.at(2).Bloc);
  for (Cardinal N : {1u, 2u}) {
    EXPECT_TRUE(P.at(N).Seul);
    EXPECT_EQ(P.at(N).NbCouloirs, 1u);
    EXPECT_DOUBLE_EQ(P.at(N).Taille, 1);
  }
}

// A refused course must leave the table as it was, hence the count of 1 after three refusals.
TEST(ContenuGrille, TableRefuseCoursHorsGrilleEtDoublon) {
  TXiCoursImp T;
  TypeCoursImp C;
  C.Place = 2;
  C.Duree = 1;
  EXPECT_TRUE(T.Ajouter(C));
  EXPECT_FALSE(T.Ajouter(C));  // same tranche, place and number
  C.Duree = 0;
  // A new number, so that the next two refusals can come only from the duration and not from the
  // duplicate check.
  C.NumeroCours = 2;
  EXPECT_FALSE(T.Ajouter(C));
  // In 32-bit unsigned arithmetic 2 + 0xFFFFFFFF wraps round to 1, so an end reckoned by a plain
  // sum would seem to lie inside the grid.
  C.Duree = 0xFFFFFFFF;
  EXPECT_FALSE(T.Ajouter(C));
  EXPECT_EQ(T.Count(), 1);
  // No walk has begun, so there is no current course; asking for one throws although the table
  // holds an entry.
  EXPECT_THROW(T.Courant(), EExceptionCoursImpInexistant);
}

// The useful rows and columns of a grid.
TEST(ContenuGrille, CoordonneesUtiles) {
  // Regler changes only the options a case is about. NbTranches and Places are the expected
  // columns and rows, the rows in ascending order.
  struct TCas {
    const char* Nom;
    std::vector<essai::TCoursGrilleEssai> Cours;
    std::function<void(TRenduGrille&)> Regler;
    Integer PlacesParJour;
    Integer NbTranches;
    std::vector<Cardinal> Places;
  };
  // An empty grid reduced to its useful columns keeps all five, not none. Useful rows run from the
  // first start to the last end, gaps included: courses at 2-3 and 5 keep row 4. With days
  // encoded, a row is day × places per day + place: day 2 gives 2 × 4 + 1 = 9 and 10, listed after
  // day 0 although the option names day 2 first.
  const std::vector<TCas> Cas = {
      {"tranches utiles d'une grille vide", {}, [](TRenduGrille& R) { R.FSeulementTranchesUtiles = true; R.FHeureFin = 3; },
       0, 5, {0, 1, 2, 3}},
      {"tranches utiles", {CoursEssai(1, 3, 1, 1, TexteEssai(u"A"))},
       [](TRenduGrille& R) { R.FSeulementTranchesUtiles = true; R.FHeureFin = 3; }, 0, 1, {0, 1, 2, 3}},
      {"sans ligne",
       {},
       [](TRenduGrille& R) {
         R.FSeulementHorairesUtiles = R.FIgnorerLegendesHorairesSiGrilleVide = true;
         R.FHeureFin = 9;
       },
       0, 5, {}},
      {"horaires utiles", {CoursEssai(1, 0, 2, 2, TexteEssai(u"A")), CoursEssai(2, 1, 5, 1, TexteEssai(u"B"))},
       [](TRenduGrille& R) { R.FSeulementHorairesUtiles = true; R.FHeureFin = 9; }, 0, 5, {2, 3, 4, 5}},
      // Days encoded: Monday and Wednesday, places 1 to 2 of each.
      {"jours codes", {}, [](TRenduGrille& R) { R.FJoursUtiles = {2, 0}; R.FHeureDebut = 1; R.FHeureFin = 2; }, 4, 5,
       {1, 2, 9, 10}},
  };
  for (const TCas& C : Cas) {
    TGrilleEssai G = Grille(C.Cours);
    TOptionsImprimableGrille O;
    // The options are set before the courses are loaded, since both the loading and the placing
    // read them.
    C.Regler(O.FRenduGrille);
    TCoursDansGrilleEssai Cours(G, C.PlacesParJour);
    Cours.InitialiserCours(O, false);
    Cours.PositionnerCoursDansGrille(O);
    const TCoordsUtilesGrille& U = Cours.CoordsUtiles();
    EXPECT_EQ(U.NbTranchesUtiles(), C.NbTranches) << C.Nom;
    EXPECT_EQ(U.PlacesUtiles(), C.Places) << C.Nom;
  }
}

TEST(ContenuGrille, JoursDesLignesEtSegmentsHoraires) {
  TGrilleEssai G = Grille({CoursEssai(1, 0, 1, 2, TexteEssai(u"A"))});
  TOptionsImprimableGrille O;
  O.FRenduGrille.FJoursUtiles = {0, 1};
  O.FRenduGrille.FHeureFin = 3;
  TCoursDansGrilleEssai Cours(G, 4);
  Cours.InitialiserCours(O, false);
  Cours.PositionnerCoursDansGrille(O);
  TCoordsUtilesGrille& U = Cours.CoordsUtiles();
  // Two days of four places, 0 to 3, make eight rows. Row 5 is 1 × 4 + 1, hence day 1 and place 1
  // below.
  ASSERT_EQ(U.NbHoraires(), 8);
  EXPECT_EQ(U.Jour(0, 5), 1);
  EXPECT_EQ(U.PlaceDansJour(5), 1);
  EXPECT_TRUE(U.BesoinDifferencierHorairesDebutFin());
  // Segments cut at every course start and end and at each day's limits.
  TypeSegmentsHoraires S;
  U.AjouterSegmentsHoraires(S);
  std::vector<std::pair<Integer, Integer>> Bornes;
  for (const TypeSegmentHoraire& E : S) Bornes.push_back({E.HoraireDebut, E.HoraireFin});
  // Both bounds are inclusive. The course at 1-2 cuts day 0 in three; day 1 has no course and
  // stays whole, 4 to 7.
  EXPECT_EQ(Bornes, (std::vector<std::pair<Integer, Integer>>{{0, 0}, {1, 2}, {3, 3}, {4, 7}}));
  EXPECT_EQ(S[1].TexteHoraireDebut, u"9h00");
  // The end label is the end of the segment's last place, not its start: place 2 runs from 10h00
  // to 11h00.
  EXPECT_EQ(S[1].TexteHoraireFin, u"11h00");
  EXPECT_TRUE(S.front().TypeSegments.Contient(tscuPremier));
  EXPECT_TRUE(S.back().TypeSegments.Contient(tscuDernier));
  EXPECT_FALSE(S.back().TypeSegments.Contient(tscuIntermediaire));
}

// With the times shown inside the courses, each course gets its own labels: 10h00 is written both
// as the end of the first and as the start of the second.
TEST(ContenuGrille, HorairesDansLesCours) {
  // Two courses one after the other at 8h00-10h00 and 10h00-11h00, a gap, then one at 14h00.
  TGrilleEssai G = Grille({CoursEssai(1, 0, 0, 2, TexteEssai(u"A")), CoursEssai(2, 0, 2, 1, TexteEssai(u"B")),
                           CoursEssai(3, 0, 6, 1, TexteEssai(u"C"))});
  TOptionsImprimableGrille O;
  O.FHorairesAffiches = impHorairesDansCours;
  O.FRenduGrille.FHeureFin = 9;
  TCoursDansGrilleEssai Cours(G, 0);
  Cours.InitialiserCours(O, false);
  Cours.PositionnerCoursDansGrille(O);
  std::map<Cardinal, std::tuple<String, String, bool>> R;
  while (Cours.CoursSuivant()) {
    // Declared inside the loop, so a label left unset for one course cannot be inherited from the
    // one before.
    String Debut, Fin;
    bool Deporter = false;
    Cours.HabillageHorairesCoursCourant(Debut, Fin, Deporter, false);
    R[Cours.NumeroCoursCourant()] = {Debut, Fin, Deporter};
  }
  // The first place of the grid needs no start label inside its course.
  EXPECT_EQ(R[1], std::make_tuple(String(), String(u"10h00"), false));
  EXPECT_EQ(R[2], std::make_tuple(String(u"10h00"), String(u"11h00"), false));
  EXPECT_EQ(R[3], std::make_tuple(String(u"14h00"), String(u"15h00"), false));
}

// ---------------------------------------------------------------------------------------------

class OptionsGrille : public ::testing::Test {
 protected:
  // The pen widths are stored in millimetres and need the current converter to become pixels. 254
  // pixels per inch make 10 per millimetre, which keeps the expected values round.
  void SetUp() override {
    const TTailleImp R{254, 254};
    DefinirConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(&R));
  }
  // The converter is shared by the whole program; left in place, it would carry over into the
  // tests run next.
  void TearDown() override { DefinirConvertisseurUnitesCourant(nullptr); }
};

// Every key of A holds in B a value of the same kind and content, sub-trees compared in turn.
void ComparerArbres(const TProprietes& A, const TProprietes& B, const String& AChemin) {
  // Equal counts, with each name of A found in B, rule out extra keys in B. A failed ASSERT leaves
  // only this level of the recursion: the caller goes on with its next key.
  ASSERT_EQ(A.NbProprietes(), B.NbProprietes()) << StringVersUtf8(AChemin);
  for (Integer I = 0; I < A.NbProprietes(); ++I) {
    String Nom;
    TProprietes::TypeValeurProp V;
    A.GetPropNumero(I, Nom, V);
    const String Chemin = AChemin.empty() ? Nom : AChemin + u"." + Nom;
    ASSERT_TRUE(B.ProprieteExiste(Nom)) << StringVersUtf8(Chemin);
    // Looked up by name, so the two trees may hold their keys in different orders.
    const TProprietes::TypeValeurProp W = B.GetAvecException(Nom);
    // Must stop here on a mismatch: the switch reads W with the accessor chosen from V's kind.
    ASSERT_EQ(V.TypeProp, W.TypeProp) << StringVersUtf8(Chemin);
    switch (V.TypeProp) {
      case TProprietes::tvProprietes: ComparerArbres(*V.VersProprietes(), *W.VersProprietes(), Chemin); break;
      case TProprietes::tvInteger: EXPECT_EQ(V.VersInteger(), W.VersInteger()) << StringVersUtf8(Chemin); break;
      case TProprietes::tvBoolean: EXPECT_EQ(V.VersBoolean(), W.VersBoolean()) << StringVersUtf8(Chemin); break;
      case TProprietes::tvString: EXPECT_EQ(V.VersString(), W.VersString()) << StringVersUtf8(Chemin); break;
      case TProprietes::tvExtended: EXPECT_EQ(V.VersExtended(), W.VersExtended()) << StringVersUtf8(Chemin); break;
      case TProprietes::tvSet: EXPECT_EQ(V.VersSet(), W.VersSet()) << StringVersUtf8(Chemin); break;
      // A kind with no comparison above fails the test rather than passing unchecked; an option
      // stored in a new kind needs its own case here.
      default: ADD_FAILURE() << "kind not stored by the grid options: " << StringVersUtf8(Chemin);
    }
  }
}

TEST_F(OptionsGrille, ValeursParDefaut) {
  TOptionsImprimableGrille O;
  EXPECT_EQ(O.FRenduGrille.FJoursUtiles, (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(O.FRenduGrille.FCouleurCoursUni, 0x02AFFFFFu);
  EXPECT_TRUE(O.FFiltreCours.Contient(impAvecClassePourClasse));
  EXPECT_EQ(O.FPoliceTranches.TailleSouhaitee, 7);
  EXPECT_EQ(O.FPoliceTranches.TailleMin, 5);
  // 0.2 mm at 254 pixels an inch is 2 pixels; 0.1 mm 1; never below 1.
  EXPECT_EQ(O.FRenduGrille.PenWidthDemiPension(), 2);
  EXPECT_EQ(O.FRenduGrille.PenWidthJourSemaine(), 1);
  O.FRenduGrille.FPenWidthMMRecreation = 0;
  EXPECT_EQ(O.FRenduGrille.PenWidthRecreation(), 1);
  // Replaces both position sets, leaving the inverse position as their sole member.
  O.SetGrilleInversee(true);
  EXPECT_EQ(O.FPositionsHoraire, TypePositionsInfoGrilleImp{impPosInverse});
  EXPECT_EQ(O.FPositionsTranche, TypePositionsInfoGrilleImp{impPosInverse});
  // Reading a tree without any day gives the seven days.
  O.FRenduGrille.FJoursUtiles = {1};
  TProprietes Vide;
  // The list was cut to day 1 just before, so the seven days can come only from the reading, not
  // from the constructor.
  O.LireProps(Vide);
  EXPECT_EQ(O.FRenduGrille.FJoursUtiles, (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6}));
}

// The options are written, read into a fresh object and written again. A key that is written but
// not read back leaves B at its default, which shows as a difference between the trees as long as
// A's value is not the default; a new option should therefore be given another value here.
TEST_F(OptionsGrille, AllerRetourCleParCle) {
  TOptionsImprimableGrille A;
  A.FNbGrillesMaxParPage = 4;
  A.FOptimiserNbGrillesParPage = A.FAutoriserSautPageAnticipe = A.FIgnorerGrillesVides = true;
  A.FHorairesAffiches = impHorairesParSequence;
  A.FPositionsHoraire = {impPosNormal, impPosInverse};
  A.FRenduGrille.FSeulementHorairesUtiles = A.FRenduGrille.FEncadrerHoraires = true;
  A.FRenduGrille.FHeureDebut = 2;
  A.FRenduGrille.FHeureFin = 9;
  A.FRenduGrille.FJoursUtiles = {1, 3, 5};
  A.FRenduGrille.FHorairesEnLignes = false;
  A.FRenduGrille.FCouleurCoursUni = 0x123456;
  A.FRenduGrille.FDisponibilites = {impVoeu, impDJnonTravaillees};
  A.FDatesJourParJour = true;
  A.FPiedGrilles = u"Pied & <grille>";
  A.FPoliceTranches = {9, 6, u"Courier"};
  A.FLargeurMaxTranche = 2.5;
  A.FPreciserLaQuinzaine = false;
  A.FFiltreCours = {impFusionCoursPartie, impQueCoursDuDomaine};
  TProprietes T1, T2;
  A.EcrireProps(T1);
  TOptionsImprimableGrille B;
  B.LireProps(T1);
  B.EcrireProps(T2);
  ComparerArbres(T1, T2, {});
  // Comparing the trees cannot reveal an option missing from both, so a few fields are also
  // checked on the object itself.
  EXPECT_EQ(B.FRenduGrille.FJoursUtiles, (std::vector<Integer>{1, 3, 5}));
  EXPECT_EQ(B.FFiltreCours, A.FFiltreCours);
  EXPECT_EQ(B.FPoliceTranches.Nom, u"Courier");
  // The days are stored one per key, numbered by position and not by day: {1, 3, 5} fills iJour0
  // to iJour2.
  EXPECT_TRUE(T1.ProprieteExiste(u"RenduGrille.JoursUtiles.iJour2"));
  // The key's name differs from the field's by its final 2; the reading depends on the key.
  EXPECT_TRUE(T1.ProprieteExiste(u"PreciserLaQuinzaine2"));
  // Not stored: they keep the reader's own.
  EXPECT_FALSE(T1.ProprieteExiste(u"RenduGrille.PlacesParJour"));
}

// Values of the right kind but out of range do not stop the reading: each is brought back to
// something usable. Only a wrong kind throws.
TEST_F(OptionsGrille, ValeursHostilesRamenees) {
  TProprietes T;
  T.Ajouter(u"NbGrillesMaxParPage", TProprietes::TypeValeurProp::DepuisInteger(1000000));
  T.Ajouter(u"HorairesAffiches", TProprietes::TypeValeurProp::DepuisInteger(9));
  // Each sub-tree is added before the dotted keys placed under it.
  T.Ajouter(u"RenduGrille", TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  T.Ajouter(u"RenduGrille.iHeureFin", TProprietes::TypeValeurProp::DepuisInteger(2000000000));
  T.Ajouter(u"RenduGrille.JoursUtiles", TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  T.Ajouter(u"RenduGrille.JoursUtiles.iJour0", TProprietes::TypeValeurProp::DepuisInteger(99));
  // iJour1 and iJour2 are absent and iJour0 holds no valid day, yet day 4 is kept: neither a gap
  // nor a bad entry ends the list.
  T.Ajouter(u"RenduGrille.JoursUtiles.iJour3", TProprietes::TypeValeurProp::DepuisInteger(4));
  T.Ajouter(u"LargeurMaxTranche", TProprietes::TypeValeurProp::DepuisExtended(1e300));
  TOptionsImprimableGrille O;
  O.LireProps(T);
  EXPECT_EQ(O.FNbGrillesMaxParPage, TOptionsImprimableGrille::NbGrillesMaxParPageMax);
  // 9 matches no display mode and is replaced by this one.
  EXPECT_EQ(O.FHorairesAffiches, impHorairesSurGrille);
  // The last row a grid can have, rows being counted from 0.
  EXPECT_EQ(O.FRenduGrille.FHeureFin, NbPlacesMaxGrille - 1);
  EXPECT_EQ(O.FRenduGrille.FJoursUtiles, (std::vector<Integer>{4}));
  EXPECT_LE(O.FLargeurMaxTranche, 1000);
  // A value of the wrong kind stops the reading.
  TProprietes Faux;
  Faux.Ajouter(u"IgnorerGrillesVides", TProprietes::TypeValeurProp::DepuisString(u"oui"));
  // The text is not converted to a boolean, even though it reads as a yes.
  EXPECT_THROW(O.LireProps(Faux), EExceptionProprieteTypeMismatch);
}

}  // namespace
}  // namespace qv
