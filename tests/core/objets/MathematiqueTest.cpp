/*
 * Runs TMethodesMathematique against tables of literal results. For its integer functions the
 * largest value of a type stands for plus infinity and its negation for minus infinity, so a
 * SmallInt is finite from -32766 to 32766. Sums, products and conversions from reals saturate
 * instead of wrapping, while divisions and narrowings raise when the result cannot be given. The
 * last tests also watch the floating-point environment, which belongs to the whole thread and must
 * come out of a call as it went in.
 */
#include "core/objets/Mathematique.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "core/base/Exception.h"

namespace qv {
namespace {

using Math = TMethodesMathematique;

// One row: the starting value, the increment, the value expected in the variable afterwards and
// the expected answer. The answer does not mean "overflowed": it is true only when the result ends
// on the negative limit or at minus infinity.
struct CasIncrement16 {
  SmallInt FResultat, FIncrement, FAttendu;
  bool FReponse;
};

// The two sides differ. 32000 + 767 reaches plus infinity, but a negative overflow stops at
// -32766, one short of minus infinity. The answer tells a clamped -32766 (true) from the exact sum
// -32000 - 766 (false).
TEST(Mathematique, IncrementerSansDebordement16Bits) {
  const CasIncrement16 LCas[] = {
      {32000, 1000, 32767, false},     // positive overflow: plus infinity
      {32000, 767, 32767, false},      // exactly 32767 is plus infinity too
      {32000, 766, 32766, false},
      {-32000, -1000, -32766, true},   // negative overflow stops at the lowest finite value
      {-32000, -767, -32766, true},    // a sum of exactly -32767 is an overflow
      {-32000, -766, -32766, false},
      {32767, -5, 32767, false},       // plus infinity absorbs
      {-32767, 5, -32767, true},       // minus infinity absorbs
      {32767, -32767, 32767, false},   // the result's infinity wins
      {10, -32767, -32767, true},      // an infinite increment becomes the result
      {10, 32767, 32767, false},
      {-10, 25, 15, false},
      {100, -250, -150, false},
  };
  for (const auto& C : LCas) {
    // The call writes into its first argument, so it gets a copy and the row stays intact for the
    // failure message.
    SmallInt R = C.FResultat;
    EXPECT_EQ(Math::IncrementerSansDebordement(R, C.FIncrement), C.FReponse) << C.FResultat << " + " << C.FIncrement;
    EXPECT_EQ(R, C.FAttendu) << C.FResultat << " + " << C.FIncrement;
  }
}

// Same rules with 32-bit limits. The lowest Integer is not taken for minus infinity: as an
// increment it clamps to -2147483646 like a finite overflow, whereas -2147483647 is kept as an
// infinity.
TEST(Mathematique, IncrementerSansDebordement32Bits) {
  struct Cas {
    Integer FResultat, FIncrement, FAttendu;
    bool FReponse;
  };
  const Cas LCas[] = {
      {2147483000, 1000, 2147483647, false},
      {2147483000, 647, 2147483647, false},
      {-2147483000, -1000, -2147483646, true},
      {-2147483000, -646, -2147483646, false},
      {2147483647, -5, 2147483647, false},
      {-2147483647, 5, -2147483647, true},
      {7, -2147483647, -2147483647, true},
      {-2147483000, std::numeric_limits<Integer>::min(), -2147483646, true},  // unused value
      {-3, 5, 2, false},
  };
  for (const auto& C : LCas) {
    Integer R = C.FResultat;
    EXPECT_EQ(Math::IncrementerSansDebordement(R, C.FIncrement), C.FReponse) << C.FResultat << " + " << C.FIncrement;
    EXPECT_EQ(R, C.FAttendu) << C.FResultat << " + " << C.FIncrement;
  }
}

// Here an infinite increment wins over an infinite variable: 32767 with -32767 gives -32767, where
// IncrementerSansDebordement keeps 32767. A finite increment still leaves an infinity alone, and
// finite overflows give the same limits as there.
TEST(Mathematique, DebordeSurAjoutLaisseLIncrementInfiniRemplacerUnInfini) {
  SmallInt R = 32767;
  EXPECT_TRUE(Math::DebordeSurAjout(R, -32767));
  EXPECT_EQ(R, -32767);
  R = -32767;
  EXPECT_FALSE(Math::DebordeSurAjout(R, 32767));
  EXPECT_EQ(R, 32767);
  R = -32767;
  EXPECT_TRUE(Math::DebordeSurAjout(R, 12));
  EXPECT_EQ(R, -32767);
  R = 32000;
  EXPECT_FALSE(Math::DebordeSurAjout(R, 1000));
  EXPECT_EQ(R, 32767);
  R = -32000;
  EXPECT_TRUE(Math::DebordeSurAjout(R, -1000));
  EXPECT_EQ(R, -32766);
}

TEST(Mathematique, ProduitSansDebordement) {
  // 65536 * 32768 is 2147483648, one above the largest value, so the four sign combinations
  // saturate by the sign of the product. A negative overflow goes to minus infinity here, not to
  // the lowest finite value as in the sums.
  EXPECT_EQ(Math::ProduitSansDebordement(65536, 32768), 2147483647);
  EXPECT_EQ(Math::ProduitSansDebordement(65536, -32768), -2147483647);
  EXPECT_EQ(Math::ProduitSansDebordement(-65536, -32768), 2147483647);
  EXPECT_EQ(Math::ProduitSansDebordement(-65536, 32768), -2147483647);
  // Zero wins over an infinity, on either side.
  EXPECT_EQ(Math::ProduitSansDebordement(0, 2147483647), 0);
  EXPECT_EQ(Math::ProduitSansDebordement(2147483647, 0), 0);
  EXPECT_EQ(Math::ProduitSansDebordement(3, -4), -12);
  EXPECT_EQ(Math::ProduitSansDebordement(46340, 46340), 2147395600);
  // The unused lowest value saturates instead of wrapping.
  EXPECT_EQ(Math::ProduitSansDebordement(1, std::numeric_limits<Integer>::min()), -2147483647);
  EXPECT_EQ(Math::ProduitSansDebordement(std::numeric_limits<Integer>::min(), -1), 2147483647);
}

TEST(Mathematique, PourcentageValeur) {
  // Value times the second argument, divided by the third: 7 * 50 / 100 is 3.5, cut to 3.
  EXPECT_EQ(Math::PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(Math::PourcentageValeur(-7, 50, 100), -3);  // truncated towards 0
  // The product, 4e18, needs 64 bits although the quotient fits in 32. On the next line the
  // quotient itself, 4294967296, does not fit, hence the range error.
  EXPECT_EQ(Math::PourcentageValeur(2000000000, 2000000000, 2000000000), 2000000000);  // no overflow
  EXPECT_THROW(Math::PourcentageValeur(1 << 30, 4, 1), ERangeError);
  EXPECT_THROW(Math::PourcentageValeur(1, 1, 0), EZeroDivide);
}

// 1 counts as prime for this function and 0 does not; callers that need the usual definition must
// exclude 1 themselves.
TEST(Mathematique, EstNombrePremier) {
  struct Cas {
    Cardinal FNombre;
    bool FPremier;
  };
  // Squares of primes catch a search that stops before the square root. For 4294967291 the search
  // must go up to 65535, and the square of 65536 no longer fits in 32 bits, so a bound computed as
  // a 32-bit square would wrap.
  const Cas LCas[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {9, false},
                      {15, false}, {25, false}, {49, false}, {97, true}, {65521, true},
                      {4293001441u, false} /* 65521 squared */, {4294967291u, true}, {4294967295u, false}};
  for (const auto& C : LCas) EXPECT_EQ(Math::EstNombrePremier(C.FNombre), C.FPremier) << C.FNombre;
}

TEST(Mathematique, PartieEntiereEtArrondis) {
  EXPECT_EQ(Math::PartieEntiere(2.9999999999999996), 3);  // within the tolerance of 3
  EXPECT_EQ(Math::PartieEntiere(2.999999), 2);
  // The rounding goes towards minus infinity, not towards 0.
  EXPECT_EQ(Math::PartieEntiere(-2.5), -3);
  EXPECT_EQ(Math::PartieEntiere(-3.0), -3);
  EXPECT_EQ(Math::PartieEntiere(3e9), 2147483647);
  EXPECT_EQ(Math::PartieEntiere(-3e9), -2147483647);
  EXPECT_EQ(Math::PartieEntiere(std::numeric_limits<double>::infinity()), 2147483647);
  // The floor would be -2147483648, which an Integer can hold, but the result stops at minus
  // infinity.
  EXPECT_EQ(Math::PartieEntiere(-2147483647.5), -2147483647);
  EXPECT_THROW(Math::PartieEntiere(std::nan("")), EInvalidOp);

  struct Cas {
    double FReel;
    TypeArrondi FArrondi;
    Integer FAttendu;
  };
  // To the nearest, a half goes up: 2.5 gives 3 and -2.5 gives -2. The last row shows that
  // saturation applies in these modes too.
  const Cas LCas[] = {{2.5, ArrondiAuPlusProche, 3},  {-2.5, ArrondiAuPlusProche, -2},
                      {2.49, ArrondiAuPlusProche, 2}, {2.1, ArrondiParExces, 3},
                      {-2.1, ArrondiParExces, -2},    {3.0, ArrondiParExces, 3},
                      {2.9, ArrondiParDefaut, 2},     {-2.1, ArrondiParDefaut, -3},
                      {-3e9, ArrondiParExces, 2147483647 * -1}};
  for (const auto& C : LCas) EXPECT_EQ(Math::ReelEnEntier(C.FReel, C.FArrondi), C.FAttendu) << C.FReel;
  // Outside the three modes: the current rounding mode (to nearest, halves to even).
  EXPECT_EQ(Math::ReelEnEntier(2.5, static_cast<TypeArrondi>(7)), 2);
}

// The opposite direction of PartieEntiere: the two integer infinities become real ones, and the
// value just below stays finite.
TEST(Mathematique, EntierEnReel) {
  EXPECT_EQ(Math::EntierEnReel(2147483647), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Math::EntierEnReel(-2147483647), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Math::EntierEnReel(2147483646), 2147483646.0);
}

TEST(Mathematique, Checksums) {
  EXPECT_EQ(Math::Crc16("abc", 3), 0x9738);
  EXPECT_EQ(Math::Crc16("123456789", 9), 0xBB3D);
  EXPECT_EQ(Math::Crc16("", 0), 0);
  // Initial value 0 and no final inversion: differs from the common CRC-32 (0x352441C2).
  EXPECT_EQ(Math::Crc32("abc", 3), 0xCA6598D0u);
  EXPECT_EQ(Math::Crc32("123456789", 9), 0x2DFD2D88u);
  // Texts: UTF-16 units, low byte first.
  EXPECT_EQ(Math::Crc32(u"ab"), 0xD4519943u);
  // The units are 00E9 and 20AC, so the bytes summed are E9 00 AC 20. A UTF-8 or one-byte
  // conversion would give another sum.
  EXPECT_EQ(Math::Crc32(u"é€"), 0x92ABDD9Fu);
  EXPECT_EQ(Math::Crc32(u""), 0u);
}

// Counts the bits set in the given number of bytes: 8 + 1 for two bytes, one more for 0x80.
TEST(Mathematique, CompterElements) {
  const Byte LEnsemble[] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(Math::CompterElements(LEnsemble, 2), 9u);
  EXPECT_EQ(Math::CompterElements(LEnsemble, 3), 10u);
  EXPECT_EQ(Math::CompterElements(LEnsemble, 0), 0u);
}

// The quotient is rounded down and the remainder takes the sign of the denominator, so quotient *
// denominator + remainder gives the number back: -7 is -4 * 2 + 1, where the C++ operators give -3
// and -1.
TEST(Mathematique, DivisionVersMoinsInfini) {
  struct Cas {
    Integer FNum, FDenom, FDiv, FMod;
  };
  const Cas LCas[] = {{-7, 2, -4, 1}, {7, 2, 3, 1},  {-8, 2, -4, 0}, {0, 5, 0, 0},
                      {-1, 7, -1, 6}, {7, -2, -4, -1}, {-7, -2, 3, -1},
                      {std::numeric_limits<Integer>::min(), 2, -1073741824, 0}};
  for (const auto& C : LCas) {
    // 99 appears in no row, so an output the call leaves unset shows up.
    Integer LDiv = 99, LMod = 99;
    Math::DivModExact(C.FNum, C.FDenom, LDiv, LMod);
    EXPECT_EQ(LDiv, C.FDiv) << C.FNum << " / " << C.FDenom;
    EXPECT_EQ(LMod, C.FMod) << C.FNum << " / " << C.FDenom;
    EXPECT_EQ(Math::DivExact(C.FNum, C.FDenom), C.FDiv);
  }
  EXPECT_THROW(Math::DivExact(1, 0), EDivByZero);
  // The quotient 2147483648 does not fit, and the C++ division is undefined for this pair, so it
  // must be detected before dividing.
  EXPECT_THROW(Math::DivExact(std::numeric_limits<Integer>::min(), -1), EIntOverflow);
}

TEST(Mathematique, RetrecissementsExacts) {
  EXPECT_EQ(Math::ReelEnSingle(1.5L), 1.5f);
  EXPECT_EQ(Math::ReelEnSingle(-0.0L), 0.0f);
  // 0.1 is rounded to double before it is widened, so narrowing loses nothing; 0.1L, in the next
  // test, has more bits and raises.
  EXPECT_EQ(Math::ReelEnDouble(static_cast<Extended>(0.1)), 0.1);
  EXPECT_EQ(Math::ReelEnDouble(std::numeric_limits<Extended>::infinity()), std::numeric_limits<double>::infinity());
}

TEST(Mathematique, RetrecissementsLevent) {
  EXPECT_THROW(Math::ReelEnSingle(1e39L), EOverflow);  // instead of an infinity
  EXPECT_THROW(Math::ReelEnDouble(1e400L), EOverflow);
  EXPECT_THROW(Math::ReelEnSingle(1e-50L), EUnderflow);
  // A float can hold 2^-140, but its smallest normal value is 2^-126: a subnormal result counts as
  // an underflow even when no bit is lost.
  EXPECT_THROW(Math::ReelEnSingle(std::ldexp(1.0L, -140)), EUnderflow);  // exact, but subnormal
  EXPECT_THROW(Math::ReelEnDouble(1e-400L), EUnderflow);
  EXPECT_THROW(Math::ReelEnSingle(0.1L), EInexactResult);
  EXPECT_THROW(Math::ReelEnDouble(0.1L), EInexactResult);
}

TEST(Mathematique, RetrecissementRendLEtatFlottant) {
  const int LModePrecedent = std::fegetround();
  std::feclearexcept(FE_ALL_EXCEPT);
  // Any mode but the default would do: a function that put back "to nearest" instead of the
  // caller's mode would be caught.
  std::fesetround(FE_UPWARD);
  EXPECT_THROW(Math::ReelEnSingle(1e39L), EOverflow);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);  // the narrowing's flags do not leak
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_EQ(Math::ReelEnDouble(2.0L), 2.0);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);  // the caller's flags are kept
  std::feclearexcept(FE_ALL_EXCEPT);
  // Puts the mode back for the tests that follow in the same process.
  std::fesetround(LModePrecedent);
}

}  // namespace
}  // namespace qv
