/*
 * Runs the JavaScript parser and TOffuscateurJavascript over literal inputs and compares tokens,
 * output text, trace lines and output bytes with written-out results. Decouper turns a text into
 * pairs of kind and text, so one table covers the lexical rules, while separate tests look at
 * positions, saved contexts and byte decoding. The second half drives the string entry with option
 * bits and a maximum line length, then the stream entry. Line feeds given to either class come
 * back as CR LF, which the expected values spell out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/base/Unicode.h"
#include "core/systeme/TraceSimple.h"
#include "http/OffuscateurJavascript.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

using G = TypeGenreTokenJs;
using Jetons = std::vector<std::pair<G, std::string>>;

// AllerAuDebut already stands on the first token, so the loop records before it calls Avancer, and
// an empty text gives an empty list. The parser needs true here: built with false, AllerAuDebut
// fails even on a text that has a token. Blanks before a token are not recorded.
Jetons Decouper(std::string_view ATexte) {
  TParseurCodeJs Parseur(true);
  Parseur.SetChaine(S(ATexte));
  Jetons R;
  for (bool Suite = Parseur.AllerAuDebut(); Suite; Suite = Parseur.Avancer())
    R.emplace_back(Parseur.GenreToken(), StringVersUtf8(Parseur.Token()));
  return R;
}

// What precedes a slash decides its meaning: after a name or ")" it divides, after "=" or "(" it
// opens a regular expression. The flags are not part of that token, so /ab+c/g gives EXPREG
// "/ab+c/" and then IDENT "g".
TEST(ParseurCodeJs, Jetons) {
  const struct {
    const char* Texte;
    // Numbers are read loosely: "7e" and "0x1fG" each stay one NOMBRE, yet "1..2" splits into four
    // tokens. VIDE stands for an empty piece of line: two breaks after "a" give one in the next
    // test, and the trailing blanks here add another.
    Jetons Attendus;
  } Cas[] = {
      {"a / b", {{G::IDENT, "a"}, {G::SYMBOLE, "/"}, {G::IDENT, "b"}}},
      {"f(x) /2", {{G::IDENT, "f"}, {G::SYMBOLE, "("}, {G::IDENT, "x"}, {G::SYMBOLE, ")"}, {G::SYMBOLE, "/"}, {G::NOMBRE, "2"}}},
      {"x = /ab+c/g;", {{G::IDENT, "x"}, {G::SYMBOLE, "="}, {G::EXPREG, "/ab+c/"}, {G::IDENT, "g"}, {G::SYMBOLE, ";"}}},
      {"f(/a\\/b/)", {{G::IDENT, "f"}, {G::SYMBOLE, "("}, {G::EXPREG, "/a\\/b/"}, {G::SYMBOLE, ")"}}},
      {"x /= 2", {{G::IDENT, "x"}, {G::OPERATEURMUL, "/="}, {G::NOMBRE, "2"}}},
      {"1..2", {{G::NOMBRE, "1"}, {G::SYMBOLE, "."}, {G::SYMBOLE, "."}, {G::NOMBRE, "2"}}},
      {"1e+5 2.5E3 7e", {{G::NOMBRE, "1e+5"}, {G::NOMBRE, "2.5E3"}, {G::NOMBRE, "7e"}}},
      {"0x1fG;", {{G::NOMBRE, "0x1fG"}, {G::SYMBOLE, ";"}}},
      {"\"a\\\"b\" 'c'", {{G::CHAINE, "\"a\\\"b\""}, {G::CHAINE, "'c'"}}},
      {"'ab\ncd' x", {{G::CHAINE, "'ab\r\ncd'"}, {G::IDENT, "x"}}},
      {"a===b!==c>>>d", {{G::IDENT, "a"}, {G::OPERATEURMUL, "==="}, {G::IDENT, "b"}, {G::OPERATEURMUL, "!=="},
                         {G::IDENT, "c"}, {G::OPERATEURMUL, ">>>"}, {G::IDENT, "d"}}},
      {"i++ += && $x", {{G::IDENT, "i"}, {G::OPERATEURMUL, "++"}, {G::OPERATEURMUL, "+="}, {G::OPERATEURMUL, "&&"},
                        {G::SYMBOLE, "$"}, {G::IDENT, "x"}}},
      {"/* a\n b */x /**/ /*/ y */", {{G::COMMENTAIRE, "/* a\r\n b */"}, {G::IDENT, "x"}, {G::COMMENTAIRE, "/**/"},
                                      {G::COMMENTAIRE, "/*/ y */"}}},
      {"a // fin\nb", {{G::IDENT, "a"}, {G::COMMENTAIRE, "// fin"}, {G::IDENT, "b"}}},
      {"élève1 œuf€", {{G::IDENT, "élève1"}, {G::IDENT, "œuf"}, {G::SYMBOLE, "€"}}},
      {"a  \n\nb", {{G::IDENT, "a"}, {G::VIDE, ""}, {G::VIDE, ""}, {G::IDENT, "b"}}},
      {"", {}},
  };
  // The input is added to the message because a failure in any row reports this same line.
  for (const auto& C : Cas) EXPECT_EQ(Decouper(C.Texte), C.Attendus) << C.Texte;
}

TEST(ParseurCodeJs, BlancsLignesEtPositions) {
  TParseurCodeJs Parseur(true);
  Parseur.SetChaine(u"a\r\n\r\n   bc");
  ASSERT_TRUE(Parseur.AllerAuDebut());
  ASSERT_TRUE(Parseur.Avancer());
  EXPECT_EQ(Parseur.GenreToken(), G::VIDE);
  // The count covers the line breaks crossed since the previous token, VIDE included: one from "a"
  // to the empty line, then one more from there to "bc", not two.
  EXPECT_EQ(Parseur.NbPreLignes(), 1);
  ASSERT_TRUE(Parseur.Avancer());
  EXPECT_EQ(Parseur.Token(), u"bc");
  EXPECT_EQ(Parseur.PreToken(), u"   ");
  EXPECT_EQ(Parseur.NbPreLignes(), 1);
  // Lines count from 0, so the third is 2. The column is the one after the token, counted from 1:
  // three blanks and "bc" fill columns 1 to 5, hence 6.
  EXPECT_EQ(Parseur.Ligne(), 2);
  EXPECT_EQ(Parseur.Colonne(), 6);
  EXPECT_TRUE(Parseur.EstPremierDeLigne());
  TContexteParseurJs Sauve;
  Parseur.SauverContexte(Sauve);
  // Running off the end loses the current token; restoring the context must bring "bc" back.
  EXPECT_FALSE(Parseur.Avancer());
  Parseur.RestaurerContexte(Sauve);
  EXPECT_EQ(Parseur.Token(), u"bc");

  TParseurCodeJs SansContexte(false);
  SansContexte.SetChaine(u"a");
  EXPECT_FALSE(SansContexte.AllerAuDebut());
}

TEST(ParseurCodeJs, FluxSansMarqueEnWindows1252) {
  TMemoryStream Flux;
  // Each hex escape ends at the next character because neither "t" nor the quote is a hex digit.
  // The byte E9 followed by "t" is not valid UTF-8, and Windows-1252 reads it as é.
  const char Octets[] = "x = '\xe9t\xe9'";
  Flux.WriteBuffer(Octets, static_cast<Int64>(std::strlen(Octets)));
  TParseurCodeJs Parseur(true);
  Parseur.SetFichier(u"essai.js", &Flux);
  // Compared by address, so the parser must hand out the shared encoding object itself.
  EXPECT_EQ(Parseur.EncodageOrigine(), &TEncoding::ANSI());
  ASSERT_TRUE(Parseur.AllerAuDebut());
  // The kind is tested before moving on, so a string in first place would not be skipped. Without
  // any string Avancer ends the loop and the next check fails.
  while (Parseur.GenreToken() != G::CHAINE && Parseur.Avancer()) {
  }
  EXPECT_EQ(Parseur.Token(), u"'été'");
}

// The options are bits joined by "or"; rows that pass a single one show its effect alone.
constexpr TypeOptionsOffuscation KToutes =
    TOO_SupprimerCommentaires | TOO_SupprimerCaracteresInutile | TOO_SupprimerAssert | TOO_SupprimerZoneDEBUG;

TEST(OffuscateurJavascript, Cas) {
  const struct {
    TypeLangageOffuscation Langage;
    TypeOptionsOffuscation Options;
    // Zero sets no limit. Other values are a threshold rather than a strict width: with 3 the line
    // "b;c;" still has four characters, and with 2 a text without ";" stays whole.
    Integer Max;
    const char* Texte;
    const char* Attendu;
  } Cas[] = {
      // Without options the text comes back, its line breaks written CR LF.
      {TypeLangageOffuscation::TLO_Javascript, 0, 0, "x = 'a\\'b';  \n\n// c\n  y", "x = 'a\\'b';  \r\n\r\n// c\r\n  y"},
      {TypeLangageOffuscation::TLO_Javascript, KToutes, 0,
       "var a = 1;  // c\n\n/* x */\nfunction f(b) {\n  assert(b > 0);\n  return b + 1;\n}\n",
       "var a=1;function f(b){;return b+1;}"},
      // A line break stays before a name that follows one.
      {TypeLangageOffuscation::TLO_Javascript, KToutes, 0, "a = b\nc  =  [d , e]\n", "a=b\r\nc=[d ,e]"},
      // The first statement's assert: what follows it takes its place.
      {TypeLangageOffuscation::TLO_Javascript, KToutes, 0, "assert(a)\ny(b)", "y(b)"},
      // Between two statements without ";" the call becomes one.
      {TypeLangageOffuscation::TLO_Javascript, KToutes, 0, "x()\nassert(f(a))\ny()", "x()\r\n;y()"},
      // Declarations and methods of that name stay.
      {TypeLangageOffuscation::TLO_Javascript, TOO_SupprimerAssert, 0, "function assert(a){} o.assert(b); assert;",
       "function assert(a){} o.assert(b); assert;"},
      {TypeLangageOffuscation::TLO_Javascript, TOO_SupprimerZoneDEBUG, 0, "a;/*[IF DEBUG]*/b;\nc;/*[ENDIF DEBUG]*/d;",
       "a;d;"},
      // The token after a closing marker is never an opening one.
      {TypeLangageOffuscation::TLO_Javascript, TOO_SupprimerZoneDEBUG, 0,
       "/*[IF DEBUG]*/x/*[ENDIF DEBUG]*//*[IF DEBUG]*/y", "/*[IF DEBUG]*/y"},
      // A style sheet keeps its blanks; comments and zones still go.
      {TypeLangageOffuscation::TLO_Css, KToutes, 0, "a  {  color : red; } /* c */\n/*[IF DEBUG]*/b{}/*[ENDIF DEBUG]*/",
       "a  {  color : red; }"},
      // Lines break after ";" only.
      {TypeLangageOffuscation::TLO_Javascript, 0, 3, "a;b;c;d", "a;\r\nb;c;\r\nd"},
      {TypeLangageOffuscation::TLO_Javascript, 0, 2, "abcdef+ghijkl", "abcdef+ghijkl"},
      {TypeLangageOffuscation::TLO_Javascript, KToutes, 0, "", ""},
  };
  // A new object for each row keeps one text from influencing the next; the null trace shows that
  // tracing is optional.
  for (const auto& C : Cas) {
    TOffuscateurJavascript Offuscateur(C.Langage, nullptr);
    EXPECT_EQ(StringVersUtf8(Offuscateur.OffuscerChaine(S(C.Texte), u"essai.js", C.Options, C.Max)), C.Attendu)
        << C.Texte;
  }
}

// An assert whose parenthesis is not closed must leave the text as it was, apart from line breaks,
// and be reported with its place.
TEST(OffuscateurJavascript, AssertNonFermeTrace) {
  DossierTemporaire Dossier;
  TTraceSimple Trace(u"Offuscation", Dossier.Fichier("trace.txt"), false, 1, false);
  Trace.Activer(1);
  TOffuscateurJavascript Offuscateur(TypeLangageOffuscation::TLO_Javascript, &Trace);
  EXPECT_EQ(Offuscateur.OffuscerChaine(u"x;\n assert(a;\nb", u"page.js", TOO_SupprimerAssert, 0), u"x;\r\n assert(a;\r\nb");
  // Trace is still alive here, so its lines must reach the file without waiting for its
  // destructor.
  const std::string Lignes = Dossier.Lire("trace.txt");
  // The place follows the parser's counting: the second line is 1, and " assert" fills columns 1
  // to 7, so the column given is 8.
  EXPECT_NE(Lignes.find("Erreur assert : page.js ligne 1 colonne 8"), std::string::npos) << Lignes;
  // Lengths in characters before and after: the two line feeds each gain a CR, so 15 becomes 17.
  EXPECT_NE(Lignes.find("Offuscation page.js 15->17"), std::string::npos) << Lignes;
}

TEST(OffuscateurJavascript, FluxUtf16EnUtf8AvecMarque) {
  TMemoryStream Source;
  // FF FE marks little-endian UTF-16, so each character takes two bytes, low byte first.
  const Byte Octets[] = {0xFF, 0xFE, 'a', 0, ' ', 0, '=', 0, ' ', 0, 0xE9, 0, ';', 0};
  Source.WriteBuffer(Octets, sizeof Octets);
  TOffuscateurJavascript Offuscateur(TypeLangageOffuscation::TLO_Javascript, nullptr);
  auto Resultat = Offuscateur.OffuscerStream(u"a.js", Source, KToutes, 0);
  // The output is UTF-8 behind its own mark EF BB BF whatever the source encoding: E9 becomes C3
  // A9, and the blanks around "=" are gone.
  const TBytes Attendu = {0xEF, 0xBB, 0xBF, 'a', '=', 0xC3, 0xA9, ';'};
  EXPECT_EQ(Resultat->Octets(), Attendu);
}

}  // namespace
}  // namespace qv
