/*
 * Checks the conversions between text and values used for HTTP exchanges: split fields, booleans,
 * sets, colours, numbers, dates and font styles. Most faulty inputs give a neutral value such as
 * 0, an empty set or left alignment; a malformed colour throws instead. The Decoder calls work in
 * sequence on one string, each removing the field it reads, so the order of the checks in that
 * test matters.
 */
#include "core/systeme/HttpChaine.h"

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using H = THttpChaine;

using essai::T;

TEST(HttpChaine, Decoupage) {
  String Texte = u"a;b;c";
  // Returns the part before the separator and leaves the part after it in Texte.
  EXPECT_EQ(T(H::DecodageInformation(Texte, u";")), "a");
  EXPECT_EQ(T(Texte), "b;c");
  Texte = u"a;b;c";
  EXPECT_EQ(T(H::DecodageInformation(Texte, u",")), "a;b;c");
  // Without the separator, the whole text is taken and nothing is left.
  EXPECT_EQ(T(Texte), "");
  Texte = u"x::y";
  EXPECT_EQ(T(H::DecodageInformation(Texte, u"::")), "x");
  EXPECT_EQ(T(Texte), "y");
  Texte = u"xAy";
  EXPECT_EQ(T(H::DecodageInformation(Texte, u"a")), "xAy");  // case-sensitive
  Texte = u"x;y";
  EXPECT_EQ(T(H::DecodageInformation(Texte, u"")), "x;y");

  Texte = u"-5;7;abc;4294967295;12";
  Cardinal C = 99;
  // A failed conversion leaves the target as it was, here 99, yet the field is removed so that the
  // next call reads 7.
  EXPECT_FALSE(H::DecoderCardinal(Texte, u";", C));
  EXPECT_EQ(C, 99u);
  EXPECT_EQ(T(Texte), "7;abc;4294967295;12");
  EXPECT_TRUE(H::DecoderCardinal(Texte, u";", C));
  EXPECT_EQ(C, 7u);
  Integer I = 42;
  EXPECT_FALSE(H::DecoderInteger(Texte, u";", I));  // consumed anyway
  EXPECT_FALSE(H::DecoderInteger(Texte, u";", I));  // beyond 32 bits
  EXPECT_EQ(I, 42);
  EXPECT_TRUE(H::DecoderInteger(Texte, u";", I));
  EXPECT_EQ(I, 12);
  String S;
  // Texte is used up by now: an empty field is still a valid string.
  EXPECT_TRUE(H::DecoderString(Texte, u";", S));
  EXPECT_EQ(S, u"");
}

TEST(HttpChaine, BooleensEnsemblesEtDomaines) {
  for (const char16_t* Vrai : {u"1", u"TRUE", u"true", u"tRuE"}) EXPECT_TRUE(H::StringToBoolean(Vrai));
  for (const char16_t* Faux : {u"yes", u"0", u"", u" true"}) EXPECT_FALSE(H::StringToBoolean(Faux));
  EXPECT_EQ(T(H::BooleanToString(true)), "true");
  EXPECT_EQ(T(H::BooleanToString(false)), "false");

  // Only the first 5 characters are read, so the last 1 is ignored, and "x" counts as 0. The first
  // character stands for element 1, which is why element 0 is absent.
  const TypeEnsembleHttp E = H::StringToTypeEnsemble(u"1011x1", 5);
  EXPECT_EQ(T(H::TypeEnsembleToString(E, 7)), "1011000");
  EXPECT_FALSE(E.Contient(static_cast<TypeElementEnsembleHttp>(0)));
  // The set's 11 bytes hold elements 0 to 87, so ones beyond 87 are dropped. Index 85 of the text
  // is element 86: two ones, then zeros for 88 to 90.
  const TypeEnsembleHttp Dernier = H::StringToTypeEnsemble(String(90, u'1'), 90);
  EXPECT_TRUE(Dernier.Contient(static_cast<TypeElementEnsembleHttp>(87)));
  EXPECT_EQ(T(H::TypeEnsembleToString(Dernier, 90).substr(85)), "11000");
  EXPECT_EQ(sizeof(TypeEnsembleHttp), 11u);

  TypeDomaine D;
  D.InclureIntervalle(1, 3);
  D.Inclure(5);
  EXPECT_EQ(T(H::TypeDomaineToStringCourte(D)), "[1..3,5]");
  EXPECT_EQ(H::StringCourteToTypeDomaine(u"[1..3,5]"), D);
  EXPECT_TRUE(H::StringCourteToTypeDomaine(u"[1,x]").EstVide());  // the weeks read before the fault go too
  EXPECT_TRUE(H::StringToTypeDomaine(u"").EstVide());
  TypeDomaine Dix;
  Dix.InclureIntervalle(1, 10);
  EXPECT_EQ(H::StringToTypeDomaine(u"1111111111"), Dix);
  EXPECT_EQ(H::StringToTypeDomaine(H::TypeDomaineToString(D)), D);
  EXPECT_EQ(H::TypeDomaineToString(D).size(), 52u);
  // A character other than 1 leaves its place out without spoiling the rest, unlike the short form
  // above.
  EXPECT_EQ(H::StringToTypeDomaine(u"x1"), [] {
    TypeDomaine R;
    R.Inclure(2);
    return R;
  }());
}

TEST(HttpChaine, CouleursEtEntiers) {
  // TColor keeps red in its lowest byte while the text puts red first, so the two orders are
  // reversed.
  const TColor Orange = 255 | (128 << 8);
  EXPECT_EQ(T(H::TColorToString(Orange)), "#FF8000");
  EXPECT_EQ(H::StringToTColor(u"#FF8000"), Orange);
  EXPECT_EQ(H::StringToTColor(u"#ff8000"), Orange);
  EXPECT_EQ(H::StringToTColor(u"0000FF"), 0xFF0000);
  EXPECT_THROW(H::StringToTColor(u"#GG0000"), EConvertError);
  EXPECT_THROW(H::StringToTColor(u"#"), EConvertError);

  EXPECT_EQ(T(H::CardinalToString(7, 3)), "007");
  // The width is a minimum: longer numbers are not cut.
  EXPECT_EQ(T(H::CardinalToString(1234, 2)), "1234");
  EXPECT_EQ(H::StringToCardinal(u"-1"), 0u);
  EXPECT_EQ(H::StringToCardinal(u"4294967296"), 0u);
  // Values past 32 bits keep their remainder modulo 2^32: 4294967297 gives 1.
  EXPECT_EQ(H::StringToCardinal(u"4294967297"), 1u);
  EXPECT_EQ(H::StringToCardinal(u"abc"), 0u);
  // Too large even for 64 bits, so it gives 0 rather than a remainder.
  EXPECT_EQ(H::StringToCardinal(u"99999999999999999999"), 0u);
  EXPECT_EQ(H::StringToCardinal(u"4000000000"), 4000000000u);
  EXPECT_EQ(H::StringToInteger(u"-12"), -12);
  // The low 32 bits are read as a signed number.
  EXPECT_EQ(H::StringToInteger(u"4294967295"), -1);
  EXPECT_EQ(H::StringToInteger(u"1x"), 0);
  EXPECT_EQ(T(H::IntegerToString(42, 5)), "00042");
  // Zeros are added before the sign, as for any other text.
  EXPECT_EQ(T(H::IntegerToString(-5, 4)), "00-5");
}

TEST(HttpChaine, DatesEtHeures) {
  const TDateTime Attendu = EncodeDateTime(2012, 9, 3, 14, 5, 0, 0);
  EXPECT_EQ(H::StringToTDateTime(u"03/09/2012 14:05:00", true), Attendu);
  EXPECT_EQ(H::StringToTDateTime(u"03/09/2012 14:05", true), Attendu);
  EXPECT_EQ(H::StringToTDateTime(u"03/09/2012 14:05:00", false), EncodeDate(2012, 9, 3));
  EXPECT_EQ(H::StringToTDateTime(u"3.9.2012", true), EncodeDate(2012, 9, 3));
  EXPECT_EQ(H::StringToTDateTime(u"", true), 0);
  EXPECT_EQ(H::StringToTDateTime(u"31/02/2012", false), 0);
  // A bad time discards the valid date too.
  EXPECT_EQ(H::StringToTDateTime(u"03/09/2012 25:00:00", true), 0);
  // 65548 less 65536 is 12, so a year cut to 16 bits would pass for a valid one.
  EXPECT_EQ(H::StringToTDateTime(u"03/09/65548", false), 0);  // no wrap of the year
  EXPECT_EQ(H::StringToTDateTime(u"a/b/c", false), 0);

  EXPECT_EQ(T(H::TDateTimeToString(Attendu, true)), "03/09/2012 14:05:00");
  EXPECT_EQ(T(H::TDateTimeToString(Attendu, false)), "03/09/2012");
  // At midnight the time is left out even when asked for.
  EXPECT_EQ(T(H::TDateTimeToString(EncodeDate(2012, 9, 3), true)), "03/09/2012");
  EXPECT_EQ(T(H::TDateTimeToString(EncodeDate(5, 1, 2), false)), "02/01/05");
}

TEST(HttpChaine, AlignementsStylesReelsEtEnsembles) {
  EXPECT_EQ(H::StringToTAlignment(u"taCenter"), taCenter);
  EXPECT_EQ(H::StringToTAlignment(u"taRightJustify"), taRightJustify);
  EXPECT_EQ(H::StringToTAlignment(u"tacenter"), taLeftJustify);
  for (TAlignment A : {taLeftJustify, taRightJustify, taCenter})
    EXPECT_EQ(H::StringToTAlignment(H::TAlignmentToString(A)), A);

  const TFontStyles Styles{fsBold, fsUnderline};
  EXPECT_EQ(T(H::TFontStylesToString(Styles)), "fsBoldfsUnderline");
  EXPECT_EQ(H::StringToTFontStyles(u"fsBoldfsUnderline"), Styles);
  // Names are searched for anywhere in the text, with exact case: the leading "x" does no harm,
  // but "fsbold" is not found.
  EXPECT_EQ(H::StringToTFontStyles(u"xfsStrikeOut,fsbold"), TFontStyles{fsStrikeOut});

  EXPECT_EQ(T(H::TypeChampsDeBitsToString({true, false, true})), "101");
  EXPECT_EQ(T(H::TypeChampsDeBitsToString({})), "");

  EXPECT_EQ(H::StringToDouble(u"1,5"), 1.5);
  // The decimal sign is the comma alone, whatever the machine's settings.
  EXPECT_EQ(H::StringToDouble(u"1.5"), 0);
  EXPECT_EQ(H::StringToDouble(u" -2,5E2 "), -250);
  EXPECT_EQ(H::StringToDouble(u"inf"), 0);
  EXPECT_EQ(H::StringToDouble(u"1e999"), 0);
  EXPECT_EQ(H::StringToDouble(u""), 0);
  EXPECT_EQ(T(H::DoubleToString(1.5)), "1,5");
  EXPECT_EQ(T(H::DoubleToString(0.1)), "0,1");
  EXPECT_EQ(T(H::DoubleToString(-3)), "-3");

  const TFontStyles Gras{fsBold, fsStrikeOut};
  // Each member adds 2 to the power of its rank: fsBold is 0 and fsStrikeOut 3, so 1 + 8 = 9.
  EXPECT_EQ(T(H::SetOfToString(&Gras, InfoType<TFontStyles>())), "9");
  const TypeDomaineMensuel Mois{static_cast<TypeIntervalleDomaineMensuel>(1), static_cast<TypeIntervalleDomaineMensuel>(13)};
  EXPECT_EQ(T(H::SetOfToString(&Mois, InfoType<TypeDomaineMensuel>())), "8194");  // bits 1 and 13
  const Integer PasUnEnsemble = 5;
  // Type information that does not describe a set gives an empty text.
  EXPECT_EQ(T(H::SetOfToString(&PasUnEnsemble, InfoType<Integer>())), "");

  // Each point becomes a comma and the existing comma stays, so the result can hold two.
  EXPECT_EQ(T(H::FormaterNombre(u"1.234,5")), "1,234,5");
}

}  // namespace
}  // namespace qv
