/*
 * Checks the text helpers of core/base/Chaines.h, and through them pins down conventions that
 * callers rely on. Several helpers edit the caller's String in place and return either the count
 * removed or the piece taken out, so the tests look at both the result and what is left. The
 * number parsers report success as a boolean and leave the output alone on refusal. The tests
 * share no state and can run in any order.
 */
#include "core/base/Chaines.h"

#include <gtest/gtest.h>

#include <limits>

namespace qv {
namespace {

TEST(Chaines, RemplissageEtBlancs) {
  EXPECT_EQ(CompleterAvecEspaces(u"abc", 5), u"abc  ");
  EXPECT_EQ(CompleterAvecEspaces(u"abc", 2), u"abc");
  EXPECT_EQ(CompleterAvecEspaces(u"abc", -1), u"abc");

  String T = u"\t x ";
  // The count covers both ends: the tab and the space before "x", then the space after it, make 3.
  EXPECT_EQ(SupprimerBlancs(T), 3);
  EXPECT_EQ(T, u"x");
  T = u"\r x\n";  // other control characters stay
  EXPECT_EQ(SupprimerBlancs(T), 0);
  T = u" \t ";
  EXPECT_EQ(SupprimerBlancsDebut(T), 3);
  EXPECT_EQ(T, u"");
  EXPECT_EQ(SupprimerBlancsFin(T), 0);

  // Trim takes every control character as a blank, and nothing else.
  EXPECT_EQ(Trim(u"\r\t x y\n\x01 "), u"x y");
  EXPECT_EQ(Trim(u" \x1f\x7f "), u"\x7f");
  // The explicit length is needed: built from the pointer alone, the view would stop at the
  // leading NUL and be empty before Trim ran.
  EXPECT_EQ(Trim(StringView(u"\x00 \t", 3)), u"");
}

TEST(Chaines, EntierDecimal) {
  const struct {
    const char16_t* Texte;
    bool Lu;
    Int64 Valeur;
  } Cas[] = {{u"  -42", true, -42},
             {u"+7", true, 7},
             {u"9223372036854775807", true, std::numeric_limits<Int64>::max()},
             {u"-9223372036854775808", true, std::numeric_limits<Int64>::min()},
             {u"9223372036854775808", false, 0},
             {u"", false, 0},
             {u" -", false, 0},
             {u"\t1", false, 0},
             {u"1 ", false, 0},
             {u"0x10", false, 0}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Texte, C.Texte + std::char_traits<char16_t>::length(C.Texte)));
    // Starts at a value no accepted row expects, so a refused text that still wrote 0 would be
    // caught.
    Int64 V = -1;
    EXPECT_EQ(EssayerEntierDecimal(C.Texte, V), C.Lu);
    EXPECT_EQ(V, C.Lu ? C.Valeur : -1);  // unchanged when refused
  }
  // The optional bounds are inclusive at the top: 52 passes for 1 to 52, while 53 and 0 are
  // refused although they are well-formed numbers.
  Int64 V = 0;
  EXPECT_TRUE(EssayerEntierDecimal(u"52", V, 1, 52));
  EXPECT_FALSE(EssayerEntierDecimal(u"53", V, 1, 52));
  EXPECT_FALSE(EssayerEntierDecimal(u"0", V, 1, 52));
}

// The separator is chosen by the caller, not by the locale: "1,5" is refused when it is a point.
// Unlike the integer parser, this one accepts a blank after the number, and a value beyond the
// range of a double, such as 1e999, is refused rather than read as infinity.
TEST(Chaines, ReelDecimal) {
  const struct {
    const char16_t* Texte;
    WideChar Separateur;
    bool Lu;
    double Valeur;
  } Cas[] = {{u" -1,5 ", u',', true, -1.5}, {u"+,5", u',', true, 0.5},  {u"2.", u'.', true, 2},
             {u"1e-2", u'.', true, 0.01},   {u"1,5", u'.', false, 0},   {u".", u'.', false, 0},
             {u"1e", u'.', false, 0},       {u"1 5", u'.', false, 0},   {u"--1", u'.', false, 0},
             {u"0x1", u'.', false, 0},      {u"1e999", u'.', false, 0}, {u"\t1", u'.', false, 0}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(std::string(C.Texte, C.Texte + std::char_traits<char16_t>::length(C.Texte)));
    double V = -7;
    EXPECT_EQ(EssayerReelDecimal(C.Texte, C.Separateur, V), C.Lu);
    EXPECT_EQ(V, C.Lu ? C.Valeur : -7);
  }
}

TEST(Chaines, IntToStrAuxBornesDesEntiers) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-1), u"-1");
  // The minimum has no positive counterpart in its own type, so a conversion that negates first
  // would overflow here. The unsigned maxima would print as -1 if they were taken as signed.
  EXPECT_EQ(IntToStr(std::numeric_limits<Integer>::min()), u"-2147483648");
  EXPECT_EQ(IntToStr(std::numeric_limits<Cardinal>::max()), u"4294967295");
  EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), u"-9223372036854775808");
  EXPECT_EQ(IntToStr(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
}

TEST(Chaines, EnsemblesDeCaracteres) {
  String T = u"a-b_c-d";
  SupprimerCaracteres(T, u"-_");
  EXPECT_EQ(T, u"abcd");
  // The replacement of "a" holds "b", which is replaced in its turn.
  T = u"ab";
  // The characters are handled one after the other over the whole text: "ab" becomes "b!b", then
  // each "b" becomes "b!", giving "b!!b!".
  RemplacerCaracteres(T, u"ab", u"b!");
  EXPECT_EQ(T, u"b!!b!");
  T = u"01 23-45 é6";
  GarderChiffres(T);
  EXPECT_EQ(T, u"0123456");
  EXPECT_TRUE(ContientNonAscii(u"élève"));
  EXPECT_FALSE(ContientNonAscii(u"eleve\x7F"));
  EXPECT_TRUE(EstChiffre(u'7'));
  EXPECT_FALSE(EstChiffre(u'\u0663'));  // an Arabic-Indic digit is not among 0-9
}

TEST(Chaines, Extractions) {
  String S = u"a;b;c";
  EXPECT_EQ(ExtraireJusquACaractere(S, u';'), u"a");
  EXPECT_EQ(S, u"b;c");
  S = u"abc";
  // With no separator left, the whole rest is returned and the source emptied, which lets a loop
  // end on an empty source.
  EXPECT_EQ(ExtraireJusquACaractere(S, u';'), u"abc");
  EXPECT_EQ(S, u"");
  EXPECT_EQ(ExtraireJusquACaractere(S, u';'), u"");
  S = u"nom::prénom::classe";
  EXPECT_EQ(ExtraireJusquAChaine(S, u"::"), u"nom");
  EXPECT_EQ(S, u"prénom::classe");
  EXPECT_EQ(ExtraireJusquAChaine(S, u""), u"prénom::classe");
  EXPECT_EQ(S, u"");
}

TEST(Chaines, DecouperEnTableau) {
  struct Cas {
    const char16_t* Texte;
    const char16_t* Separateur;
    // The most pieces wanted: the last one keeps the rest uncut, -1 sets no limit and 0 gives an
    // empty array.
    Integer Nombre;
    TStringDynArray Attendu;
  };
  const Cas LCas[] = {
      {u"a,b,c", u",", 2, {u"a", u"b,c"}},
      {u"a,b,c", u",", -1, {u"a", u"b", u"c"}},
      {u"a,b,c", u",", 1, {u"a,b,c"}},
      {u"a,b,c", u",", 0, {}},
      {u"a,b,c", u",", 10, {u"a", u"b", u"c"}},
      {u"a,", u",", -1, {u"a", u""}},
      {u"", u",", -1, {u""}},
      {u"a,b", u"", -1, {u"a,b"}},
      {u"a<>b<>", u"<>", -1, {u"a", u"b", u""}},
  };
  for (const auto& C : LCas) EXPECT_EQ(DecouperEnTableau(C.Texte, C.Separateur, C.Nombre), C.Attendu) << C.Nombre;
}

TEST(Chaines, AjoutDeLignes) {
  String T;
  AjouterLigne(T, u"un");
  AjouterLigne(T, u"deux");
  EXPECT_EQ(T, u"un\r\ndeux");
  AjouterAvecSeparateur(T, u"trois", u"; ");
  EXPECT_EQ(T, u"un\r\ndeux; trois");
}

TEST(Chaines, ComparaisonSansCasseNiAccents) {
  EXPECT_EQ(ComparerChainesSansCasse(u"Hélène", u"HELENE"), 0);
  // The first letters tie once accents and case are dropped, so "c" against "l" decides. The
  // result is exactly -1, 0 or 1.
  EXPECT_EQ(ComparerChainesSansCasse(u"école", u"Élève"), -1);
  EXPECT_EQ(ComparerChainesSansCasse(u"étude", u"Élève"), 1);
}

TEST(Chaines, DetectionDeLaMarqueDOrdre) {
  struct Cas {
    TBytes Octets;
    const TEncoding* Attendu;
    Integer Longueur;
  };
  const Cas LCas[] = {
      {{0xEF, 0xBB, 0xBF, 'a'}, &TEncoding::UTF8(), 3},
      {{0xFF, 0xFE, 'a', 0}, &TEncoding::Unicode(), 2},
      {{0xFE, 0xFF, 0, 'a'}, &TEncoding::BigEndianUnicode(), 2},
      {{0xEF, 0xBB}, &TEncoding::ASCII(), 0},  // a mark cut short is no mark
      {{'a', 'b'}, &TEncoding::ASCII(), 0},
      {{}, &TEncoding::ASCII(), 0},
  };
  for (const auto& C : LCas) {
    // Set to an encoding that most rows do not expect, to show that the incoming value is
    // replaced.
    const TEncoding* E = &TEncoding::UTF8();
    EXPECT_EQ(DetecterEncodage(C.Octets, E, &TEncoding::ASCII()), C.Longueur);
    EXPECT_EQ(E, C.Attendu);
  }
  const TEncoding* E = nullptr;
  // Without a default argument, bytes that carry no mark are taken as ANSI.
  EXPECT_EQ(DetecterEncodage(TBytes{'a'}, E), 0);
  EXPECT_EQ(E, &TEncoding::ANSI());
  LibererEncodage(E);
  EXPECT_EQ(E, nullptr);
}

TEST(Chaines, ConversionViaEncodageEtNomsDeFichiers) {
  // A letter the target lacks falls back to its base letter, while "ó" and "€" stay because ANSI
  // has them. In ASCII "€" has no near form and becomes "?".
  EXPECT_EQ(ConvertirViaEncodage(u"Łódź €", TEncoding::ANSI()), u"Lódz €");
  EXPECT_EQ(ConvertirViaEncodage(u"Łódź €", TEncoding::ASCII()), u"Lodz ?");
  EXPECT_EQ(ConvertirViaEncodage(u"a\U0001F600", TEncoding::UTF8()), u"a\U0001F600");

  EXPECT_EQ(NomFichierValide(u"Mon fichier: version?.txt"), u"Mon_fichier_version.txt");
  EXPECT_EQ(NomFichierValide(u"Bulletin élève 3ème.pdf"), u"Bulletin_eleve_3eme.pdf");
  EXPECT_EQ(NomFichierValide(u"..\\a/b*c,d\"e~f<g>h|i"), u"..abcdefghi");
  EXPECT_EQ(NomFichierValide(u"中文.txt"), u".txt");  // no ASCII form: "?" then removed
  // Never the folder itself nor its parent.
  EXPECT_EQ(NomFichierValide(u".."), u"__");
  // The forbidden characters go first, leaving "..", so the check for a name made only of dots
  // must come after the removal.
  EXPECT_EQ(NomFichierValide(u"/..?"), u"__");
  EXPECT_EQ(NomFichierValide(u"..."), u"___");
}

}  // namespace
}  // namespace qv
