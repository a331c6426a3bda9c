/*
 * Converts Booleans, numbers, dates, colours, styles and sets of weeks to text and back, and takes
 * typed tokens off the front of a separated text. The Decode methods shorten the text they are
 * given, so successive calls walk through it, and the typed ones return whether the token could be
 * read.
 */
#include "net/MethodesConversionChaine.h"

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using M = TMethodesConversionChaine;

using essai::T;

TEST(MethodesConversionChaine, BooleensEnFrancais) {
  EXPECT_EQ(T(M::StrBoolean(true)), "vrai");
  EXPECT_EQ(T(M::BooleanToString(false)), "faux");
  for (const char16_t* Vrai : {u"1", u"TRUE", u"true", u"Vrai", u"vRAI"}) EXPECT_TRUE(M::StringToBoolean(Vrai)) << T(Vrai);
  // Anything unrecognised is false, not an error, and spaces are not trimmed: " vrai" is false.
  for (const char16_t* Faux : {u"0", u"", u"oui", u"faux", u" vrai", u"2"}) EXPECT_FALSE(M::StringToBoolean(Faux)) << T(Faux);
}

TEST(MethodesConversionChaine, DecoupageDuTexte) {
  // Reste is what DecodeTexte leaves in its argument. Only the first separator counts, so "a;b;c"
  // leaves "b;c"; when none is found the whole text is the token.
  struct Cas {
    const char16_t* Texte;
    const char16_t* Separateur;
    const char* Jeton;
    const char* Reste;
  };
  const Cas LesCas[] = {
      {u"a::b", u"::", "a", "b"},
      {u"abc", u";", "abc", ""},
      {u";x", u";", "", "x"},
      {u"a;b;c", u";", "a", "b;c"},
      {u"a;b", u"", "a;b", "a;b"},  // an empty separator leaves the text as it was
      {u"", u";", "", ""},
  };
  for (const Cas& C : LesCas) {
    String Texte = C.Texte;
    EXPECT_EQ(T(M::DecodeTexte(Texte, C.Separateur)), C.Jeton) << T(C.Texte);
    EXPECT_EQ(T(Texte), C.Reste) << T(C.Texte);
  }
}

TEST(MethodesConversionChaine, JetonsTypesConsommesMemeIllisibles) {
  String Texte = u"-3;x";
  Cardinal C = 9;
  // "-3" is no Cardinal: C keeps its 9, yet the token is removed and "x" remains.
  EXPECT_FALSE(M::DecodeCardinal(Texte, u";", C));
  EXPECT_EQ(C, 9u);
  EXPECT_EQ(T(Texte), "x");

  // Nine tokens for the nine calls below, in this order; a call added or removed shifts all those
  // after it.
  Texte = u"-12;abc;2147483648;7;True;FALSE;0;oui;mot";
  Integer I = 5;
  EXPECT_TRUE(M::DecodeInteger(Texte, u";", I));
  EXPECT_EQ(I, -12);
  EXPECT_FALSE(M::DecodeInteger(Texte, u";", I));
  EXPECT_FALSE(M::DecodeInteger(Texte, u";", I));  // beyond the signed 32-bit range
  EXPECT_EQ(I, -12);
  EXPECT_TRUE(M::DecodeCardinal(Texte, u";", C));
  EXPECT_EQ(C, 7u);
  Boolean B = false;
  EXPECT_TRUE(M::DecodeBoolean(Texte, u";", B));
  EXPECT_TRUE(B);
  EXPECT_TRUE(M::DecodeBoolean(Texte, u";", B));
  EXPECT_FALSE(B);
  B = true;
  EXPECT_TRUE(M::DecodeBoolean(Texte, u";", B));
  EXPECT_FALSE(B);
  // Set to true so that a failed decode is seen to leave the variable alone.
  B = true;
  EXPECT_FALSE(M::DecodeBoolean(Texte, u";", B));  // "oui" is not a Boolean here
  EXPECT_TRUE(B);
  String S;
  EXPECT_TRUE(M::DecodeString(Texte, u";", S));
  EXPECT_EQ(T(S), "mot");
  EXPECT_EQ(T(Texte), "");
}

TEST(MethodesConversionChaine, NombresDatesEtCouleurs) {
  // The second argument is a minimum width: 7 is padded to "007", but 1234 is not cut to two
  // digits.
  EXPECT_EQ(T(M::CardinalToString(7, 3)), "007");
  EXPECT_EQ(T(M::StrCardinal(1234, 2)), "1234");
  EXPECT_EQ(M::StringToCardinal(u"42"), 42u);
  EXPECT_EQ(M::StringToCardinal(u"4x"), 0u);

  const TDateTime Midi = EncodeDateTime(2012, 3, 5, 12, 0, 0, 0);
  EXPECT_EQ(T(M::TDateTimeToString(Midi, true)), "05/03/2012 12:00:00");
  EXPECT_EQ(T(M::TDateTimeToString(Midi, false)), "05/03/2012");
  // At midnight the time is left out even when asked for.
  EXPECT_EQ(T(M::TDateTimeToString(EncodeDate(2012, 3, 5), true)), "05/03/2012");
  EXPECT_EQ(M::StringToTDateTime(u"05.03.2012 12:00:00", true), Midi);
  EXPECT_EQ(M::StringToTDateTime(u"05/03/2012 12:00:00", false), EncodeDate(2012, 3, 5));

  // A TColor holds red in its low byte, whereas the text puts red first, so the bytes are
  // reversed: "#123456" gives 0x563412.
  EXPECT_EQ(T(M::TColorToString(0x0000FF)), "#FF0000");
  EXPECT_EQ(M::StringToTColor(u"#FF0000"), 0x0000FF);
  EXPECT_EQ(M::StringToTColor(u"#123456"), 0x563412);
  EXPECT_THROW(M::StringToTColor(u"#ZZ0000"), EConvertError);

  EXPECT_EQ(M::StringToTAlignment(u"inconnu"), taLeftJustify);
  EXPECT_EQ(T(M::TFontStylesToString({fsItalic, fsStrikeOut})), "fsItalicfsStrikeOut");
  // Style names are searched for inside the text, which is why the "x" and the space do no harm.
  EXPECT_EQ(M::StringToTFontStyles(u"xfsStrikeOut fsBold"), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(T(M::TypeChampsDeBitsToString({false, true})), "01");
}

TEST(MethodesConversionChaine, SemainesHorsDomaineDonnentLEnsembleVide) {
  TypeDomaine D;
  D.Inclure(1);
  D.Inclure(52);
  const String Texte = M::TypeDomaineToString(D);
  // Character n stands for week n, counted from 1: weeks 1 and 52 are the first and last
  // characters, with 50 zeros between.
  ASSERT_EQ(Texte.size(), 52u);
  EXPECT_EQ(T(Texte), "1" + std::string(50, '0') + "1");
  EXPECT_EQ(M::StringToTypeDomaine(Texte), D);
  EXPECT_EQ(M::StringToTypeDomaine(Texte + u"0000"), D);        // zeros beyond week 52 name no week
  EXPECT_TRUE(M::StringToTypeDomaine(Texte + u"01").EstVide());  // week 54 is outside the set
  EXPECT_EQ(M::StringToTypeDomaine(u"01"), [] {
    TypeDomaine R;
    R.Inclure(2);
    return R;
  }());
}

}  // namespace
}  // namespace qv
