/*
 * Checks the formatter against a table of patterns and expected texts and then against the inputs
 * it must reject. The remaining tests cover the UTF-8 conversions in both directions, the text
 * form of a GUID and the ten-byte extended float. The tests share no state and can run in any
 * order.
 */
#include "core/base/Format.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

// Arguments refers to a backing array that lives only as long as the table, so a row must not
// outlive its test.
struct CasFormat {
  const char16_t* Motif;
  std::initializer_list<TVarRec> Arguments;
  const char16_t* Attendu;
};

// An explicit index also moves the running position: after %1:s and %0:s, the plain %s takes
// argument 1, "b". A negative value that rounds to zero loses its sign, and 2.5 without decimals
// gives 2.
TEST(Format, SpecificateursPascal) {
  const CasFormat Cas[] = {
      {u"%s a %d ans", {u"Zoé", 12}, u"Zoé a 12 ans"},
      {u"%%d", {}, u"%d"},
      {u"[ %5d ] ", {7}, u"[     7 ] "},
      {u"%-5d|", {7}, u"7    |"},
      {u"%.3d", {7}, u"007"},
      {u"%.3d", {-7}, u"-007"},
      {u"%.8x", {255}, u"000000FF"},
      {u"%x", {-1}, u"FFFFFFFF"},
      {u"%u", {4294967295u}, u"4294967295"},
      {u"%1:s %0:s %s", {u"a", u"b"}, u"b a b"},
      {u"%*d", {4, 5}, u"   5"},
      {u"%.2s", {u"abcd"}, u"ab"},
      {u"%s", {u'x'}, u"x"},
      {u"%.2f", {1.5}, u"1,50"},
      {u"%f", {-0.001}, u"0,00"},
      {u"%.0f", {2.5}, u"2"},
      {u"%g", {0.5}, u"0,5"},
      {u"%g", {1e20}, u"1E20"},
      {u"%e", {1500.0}, u"1,50000000000000E+003"},
      {u"%.2n", {1234567.891}, u"1\u00A0234\u00A0567,89"},
  };
  for (const auto& C : Cas) EXPECT_EQ(Format(C.Motif, C.Arguments), String(C.Attendu)) << StringVersUtf8(C.Motif);
}

TEST(Format, ArgumentIncompatibleOuManquantLeve) {
  EXPECT_THROW(Format(u"%d", {u"texte"}), EConvertError);
  EXPECT_THROW(Format(u"%s", {3}), EConvertError);
  EXPECT_THROW(Format(u"%d %d", {3}), EConvertError);
  EXPECT_THROW(Format(u"%", {}), EConvertError);
  EXPECT_THROW(Format(u"%q", {1}), EConvertError);
}

TEST(Unicode, AllerRetourUtf8EtSequencesInvalides) {
  const String Texte = u"Élève \U0001F600 œ";
  EXPECT_EQ(Utf8VersString(StringVersUtf8(Texte)), Texte);
  EXPECT_EQ(Utf8VersString("a\xC3"), u"a\uFFFD");          // truncated sequence
  EXPECT_EQ(Utf8VersString("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(Utf8VersString("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(StringVersUtf8(String(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Types, GuidEnTexteEtExtended) {
  constexpr TGUID G = GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  EXPECT_EQ(G.D1, 0xC69B3581u);
  EXPECT_EQ(G.VersChaine(), u"{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  for (double V : {0.0, 1.5, -2.25, 1e300, 5e-324, 123456.789})
    EXPECT_EQ(TExtended::DepuisDouble(V).VersDouble(), V);
  const TExtended Un = TExtended::DepuisDouble(1.0);
  // Little-endian: an eight-byte mantissa whose explicit top bit is set, then the biased exponent
  // 0x3FFF, which stands for 2^0.
  const TExtended Attendu{{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}};
  EXPECT_EQ(Un, Attendu);
}

}  // namespace
}  // namespace qv
