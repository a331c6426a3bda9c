// The averages of the school base's query object over the notation scale 20.00: the rules of an
// average as one table of cases (coefficients, other scales, optional and bonus marks, the
// above-the-middle flag, the factors, the rounding kinds, the special marks), the hundredths
// carried into the whole, the deviations, the bonus points and the hyper-marks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "school/tables/assessment/Requetes_CalculMoyenne.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Notation.h"

namespace qv {
namespace {

// A value holds its whole part and its hundredths apart, so N(12, 1) is 12.01 and not 12.10.
// Coefficients and factors use the same form, which makes cUn a weight of 1.00.
constexpr TypeNote N(Word AEntier, Word ACentiemes = 0) { return ComposerNote(AEntier, ACentiemes); }
constexpr TypeNote cVingt = N(20), cDix = N(10), cUn = N(1);
constexpr TypeNote cMoins(TypeNote AValeur) { return NoteNegative(AValeur); }

// The brace lists in the cases fill these fields by position, so their order must not change:
// {N(8), cUn, cDix} is 8.00 with weight 1.00 on a scale of 10.00.
struct TNoteCas {
  TypeNote Valeur;
  Word Coefficient = cUn;
  TypeNote Bareme = cVingt;
  bool Facultative = false, Bonus = false, SiSup10 = false, RamenerSur20 = false;
};

class CalculMoyenne : public ::testing::Test {
 protected:
  CalculMoyenne() { FBase->Parametres<TParametresNotation>()->InitialiserValeurs(); }  // the scale 20.00
  TypeTableauDeNotes Tableau(const std::vector<TNoteCas>& ANotes) const {
    TypeTableauDeNotes T;
    InitialiserTableauDeNotes(T);
    // AjouterNote takes the scale after the three flags, unlike TNoteCas where it comes third. An
    // empty list skips the loop and leaves the table as initialised.
    for (const TNoteCas& X : ANotes)
      FRequetes.AjouterNote(X.Valeur, X.Coefficient, X.Facultative, X.Bonus, X.SiSup10, X.Bareme, X.RamenerSur20, T);
    return T;
  }
  // FBase must stay declared before FRequetes, which is bound from it. Members are initialised in
  // declaration order, ahead of the constructor body that sets the scale.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  const TRequetesCalculMoyenne& FRequetes = *FBase->Requetes<TRequetesCalculMoyenne>();
};

TEST_F(CalculMoyenne, LesReglesDUneMoyenne) {
  // The expected values below are worked out on 20.00, so another scale stops the test here.
  ASSERT_EQ(FRequetes.GetBareme(), cVingt);
  struct TCas {
    const char* Nom;
    std::vector<TNoteCas> Notes;
    bool Pondere;
    TypeNote Attendue;
    // Factors on the weight of the highest and lowest mark; 1.00 changes nothing. With 8, 12 and
    // 16, a lowest factor of 0 gives (12 + 16) / 2 = 14, and a highest factor of 2.00 gives (8 +
    // 12 + 2 x 16) / 4 = 13.
    Word Haute = cUn, Basse = cUn;
    TypeArrondi Arrondi = PasDArrondi;
  };
  const TNoteCas Absent{cNoteAbsent}, Dispense{cNoteDispense}, Vide{cNoteVide}, NonRenseignee{cNoteNonRenseignee};
  // Mixed scales add marks and scales apart: (15 + 8) / (20 + 10) x 20 = 15.33, while bringing
  // 8/10 back to 16/20 first gives 15.50. An optional mark counts when it raises the mean: 11.50
  // beats 11, so 33.50 / 3 = 11.17, and 10.50 is left out. A bonus mark adds its points above the
  // middle without weighing in the divisor: 12 + (16 - 10) = 18. A tie between two steps rounds
  // up, as 12.25 to 12.50 or 12.30.
  const TCas Cas[] = {
      {"empty", {}, false, cNoteNonRenseignee},
      {"one absent mark", {Absent}, false, cNoteAbsent},
      {"-1 gives way", {Vide, Absent}, false, cNoteAbsent},
      {"two special marks that differ", {Absent, Dispense}, false, cNoteNonRenseignee},
      {"-2 and -2", {NonRenseignee, NonRenseignee}, false, cNoteNonRenseignee},
      {"-1 and -1", {Vide, Vide}, false, cNoteVide},
      {"one mark on 10", {{N(8), cUn, cDix}}, false, N(16)},
      {"one mark on 10 not above its middle", {{N(5), cUn, cDix, false, false, true}}, true, cNoteNonRenseignee},
      {"unweighted mean", {{N(10)}, {N(10)}, {N(11)}}, false, N(10, 33)},
      {"unweighted mean of two", {{N(12)}, {N(15)}}, false, N(13, 50)},
      {"100 hundredths carried", {{N(0, 99)}, {N(1)}, {N(1)}}, false, 0x0100},
      {"coefficients", {{N(10)}, {N(16), N(2)}}, true, N(14)},
      {"mixed scales", {{N(15)}, {N(8), cUn, cDix}}, true, N(15, 33)},
      {"brought back to 20", {{N(15)}, {N(8), cUn, cDix, false, false, false, true}}, true, N(15, 50)},
      {"optional mark above", {{N(10)}, {N(12)}, {N(11, 50), cUn, cVingt, true}}, true, N(11, 17)},
      {"optional mark below", {{N(10)}, {N(12)}, {N(10, 50), cUn, cVingt, true}}, true, N(11)},
      {"bonus above its middle", {{N(12)}, {N(16), cUn, cVingt, false, true}}, true, N(18)},
      {"bonus below its middle", {{N(12)}, {N(9), cUn, cVingt, false, true}}, true, N(12)},
      {"bonus marks alone", {{N(16), cUn, cVingt, false, true}, {N(12), cUn, cVingt, false, true}}, true, N(14)},
      {"capped", {{N(19)}, {N(18), cUn, cVingt, false, true}}, true, cVingt},
      {"above the middle only", {{N(8), cUn, cVingt, false, false, true}, {N(14), cUn, cVingt, false, false, true}}, true,
       N(14)},
      {"lowest mark left out", {{N(8)}, {N(12)}, {N(16)}}, true, N(14), cUn, 0},
      {"highest mark doubled", {{N(8)}, {N(12)}, {N(16)}}, true, N(13), N(2), cUn},
      {"12.01 half point up", {{N(12, 1)}}, true, N(12, 50), cUn, cUn, DemiPointSuperieur},
      {"12.01 point up", {{N(12, 1)}}, true, N(13), cUn, cUn, PointSuperieur},
      {"12.01 tenth up", {{N(12, 1)}}, true, N(12, 10), cUn, cUn, DixiemePointSuperieur},
      {"12.25 nearest half", {{N(12, 25)}}, true, N(12, 50), cUn, cUn, DemiPointLePlusProche},
      {"12.25 nearest tenth", {{N(12, 25)}}, true, N(12, 30), cUn, cUn, DixiemePointLePlusProche},
      {"12.24 nearest half", {{N(12, 24)}}, true, N(12), cUn, cUn, DemiPointLePlusProche},
      {"12.24 nearest tenth", {{N(12, 24)}}, true, N(12, 20), cUn, cUn, DixiemePointLePlusProche},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const TypeTableauDeNotes T = Tableau(C.Notes);
    const TypeTableauDeNotes Avant = T;
    EXPECT_EQ(FRequetes.CalculerMoyenne(T, C.Pondere, C.Haute, C.Basse, C.Arrondi), C.Attendue);
    EXPECT_EQ(T.FTableCoefficients, Avant.FTableCoefficients);  // the caller's table untouched
  }
  // 12.00 stays 12.00 whatever the kind.
  for (Integer K = PasDArrondi; K <= DixiemePointLePlusProche; ++K)
    EXPECT_EQ(FRequetes.CalculerMoyenne(Tableau({{N(12)}}), true, cUn, cUn, static_cast<TypeArrondi>(K)), N(12)) << K;
}

// The deviations around a test's mean, carried into the whole; none without a normal mark.
TEST_F(CalculMoyenne, LesEcarts) {
  TypeNote Sup = 1, Inf = 1;
  // Each side is averaged over its own marks: 15 is 4 above 11, while 8 and 10 are 3 and 1 below,
  // so (3 + 1) / 2 = 2.
  FRequetes.CalculerEcarts(Tableau({{N(8)}, {N(10)}, {N(15)}}), Sup, Inf, N(11), PasDArrondi);
  EXPECT_EQ(Sup, N(4));
  EXPECT_EQ(Inf, N(2));
  // The gaps of 1.00, 1.00 and 0.99 average 0.9967, which rounds to 100 hundredths and must become
  // one whole point.
  FRequetes.CalculerEcarts(Tableau({{N(4)}, {N(4)}, {N(4, 1)}}), Sup, Inf, N(5), PasDArrondi);
  EXPECT_EQ(Sup, 0);
  EXPECT_EQ(Inf, 0x0100);  // 2.99 / 3
  FRequetes.CalculerEcarts(Tableau({{N(8)}, {N(10)}, {N(15)}}), Sup, Inf, N(11), PointSuperieur);
  EXPECT_EQ(Inf, N(2));
  // A bonus mark is no normal mark, so both outputs are written as 0 rather than left at the
  // previous call's values.
  FRequetes.CalculerEcarts(Tableau({{N(16), cUn, cVingt, false, true}}), Sup, Inf, N(11), PasDArrondi);
  EXPECT_EQ(Sup, 0);
  EXPECT_EQ(Inf, 0);
}

// The sum stays between 0 and the scale. Hundredths carry and borrow at 100: 50 + 75 = 125 turns
// 12.50 + 1.75 into 14.25. A special mark comes back as it was.
TEST_F(CalculMoyenne, LesPointsDeBonus) {
  EXPECT_EQ(FRequetes.AjouterBonus(N(19, 50), N(1)), cVingt);
  EXPECT_EQ(FRequetes.AjouterBonus(N(12, 50), N(1, 75)), N(14, 25));
  EXPECT_EQ(FRequetes.AjouterBonus(N(0, 50), cMoins(N(1))), 0);
  EXPECT_EQ(FRequetes.AjouterBonus(N(12, 50), cMoins(N(0, 75))), N(11, 75));
  EXPECT_EQ(FRequetes.AjouterBonus(cNoteAbsent, N(1)), cNoteAbsent);
}

// A mean moved from a reference (10.00, 4.00 above, 2.00 below) to a target (12.00, 2.00 above,
// 1.00 below): 12.00 lies 2.00 above, half a deviation, so 13.00; the deviations scale alike.
TEST_F(CalculMoyenne, LesHyperMoyennes) {
  TypeNote M = 0, S = 0, I = 0;
  // The arguments go in threes of mean, deviation above and deviation below: the one to move, the
  // reference, the target. The upper deviation becomes 2 x 2 / 4 = 1 and the lower one 3 x 1 / 2 =
  // 1.50.
  FRequetes.CalculerHyperMoyenne(N(12), N(2), N(3), N(10), N(4), N(2), N(12), N(2), N(1), M, S, I);
  EXPECT_EQ(M, N(13));
  EXPECT_EQ(S, N(1));
  EXPECT_EQ(I, N(1, 50));
  FRequetes.CalculerHyperMoyenne(N(12), N(2), N(3), N(10), 0, 0, N(12), N(2), N(1), M, S, I);
  EXPECT_EQ(M, N(12));  // a zero deviation gives the target mean
  EXPECT_EQ(S, 0);
  EXPECT_EQ(I, 0);
  // 6 lies 4 below 10, two lower deviations of 2.00, so the result is 12 - 2 x 1 = 10.
  EXPECT_EQ(FRequetes.CalculerHyperNote(N(6), N(10), N(4), N(2), N(12), N(2), N(1)), N(10));
  // Eight deviations below would give 3 - 8 = -5, held at 0.
  EXPECT_EQ(FRequetes.CalculerHyperNote(N(2), N(10), N(4), N(1), N(3), N(2), N(1)), 0);
  // Nine deviations above would give 12 + 9 x 2 = 30, held at the scale.
  EXPECT_EQ(FRequetes.CalculerHyperNote(N(19), N(10), N(1), N(1), N(12), N(2), N(1)), cVingt);
  EXPECT_EQ(FRequetes.CalculerHyperNote(cNoteDispense, N(10), N(1), N(1), N(12), N(2), N(1)), cNoteDispense);
}

}  // namespace
}  // namespace qv
