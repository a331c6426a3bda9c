#include "core/base/Collation.h"
#include "core/base/Unicode.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <random>

namespace qv {
namespace {

TEST(Collation, AccentsEtCasseIgnoresSelonLaSensibilite) {
  struct Cas {
    const char16_t* A;
    const char16_t* B;
    TypeSensibiliteTexte Sensibilite;
    Integer Attendu;
  };
  const Cas LCas[] = {
      {u"école", u"Élève", STX_SansCasseNiAccents, -1},
      {u"Élève", u"étude", STX_SansCasseNiAccents, -1},
      {u"école", u"ECOLE", STX_SansCasseNiAccents, 0},
      {u"Noël", u"NOEL", STX_SansCasseNiAccents, 0},
      {u"Œuvre", u"oeuvre", STX_SansCasseNiAccents, 0},
      {u"Œdipe", u"Oeuvre", STX_SansCasseNiAccents, -1},
      {u"Lefebvre", u"Lefèvre", STX_SansCasseNiAccents, -1},
      {u"Le Goff", u"Lefèvre", STX_SansCasseNiAccents, -1},  // a blank counts (string sort)
      {u"Dupont-Aignan", u"Dupontel", STX_SansCasseNiAccents, -1},
      {u"Classe 10", u"Classe 9", STX_SansCasseNiAccents, -1},
      // Ignoring case only: accents still count.
      {u"école", u"ÉCOLE", STX_SansCasse, 0},
      {u"école", u"ECOLE", STX_SansCasse, 1},
      {u"Marge", u"MARGE", STX_SansCasse, 0},
      // Complete: the accent before the case.
      {u"zoe", u"Zoe", STX_Complete, -1},
      {u"Zoe", u"zoé", STX_Complete, -1},
      {u"côte", u"coté", STX_Complete, 1},
      // Ordinal: UTF-16 units, upper case before lower case, accents after both.
      {u"Zoé", u"zoe", STX_Ordinal, -1},
      {u"étude", u"zèbre", STX_Ordinal, 1},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(StringVersUtf8(String(C.A) + u" / " + C.B));
    EXPECT_EQ(ComparerTextes(C.A, C.B, C.Sensibilite), C.Attendu);
    EXPECT_EQ(ComparerTextes(C.B, C.A, C.Sensibilite), -C.Attendu);
  }
}

// Equality of names written in ASCII letters, digits and underscores is the collator's at every
// sensitivity: every pair of those characters, every two-character name against its other cases,
// and names that differ by case, by one character, by a trailing one or by an underscore; a
// name with any other character is left to the collator.
TEST(Collation, EgaliteDesNomsAsciiCommeLeCollateur) {
  String Alphabet = u"_";
  for (char16_t C = u'0'; C <= u'9'; ++C) Alphabet.push_back(C);
  for (char16_t C = u'A'; C <= u'Z'; ++C) Alphabet += {C, static_cast<char16_t>(C + 32)};
  const auto AutreCasse = [](char16_t C) -> char16_t {
    if (C >= u'A' && C <= u'Z') return static_cast<char16_t>(C + 32);
    if (C >= u'a' && C <= u'z') return static_cast<char16_t>(C - 32);
    return C;
  };
  std::vector<std::pair<String, String>> Paires;
  for (const char16_t A : Alphabet)
    for (const char16_t B : Alphabet) {
      Paires.emplace_back(String{A}, String{B});
      const String Nom{A, B};
      Paires.emplace_back(Nom, String{AutreCasse(A), B});
      Paires.emplace_back(Nom, String{A, AutreCasse(B)});
      Paires.emplace_back(Nom, String{AutreCasse(A), AutreCasse(B)});
    }
  const std::vector<String> Noms = {u"", u"ANumeroEleve", u"anumeroeleve", u"ANUMEROELEVE", u"ANumeroEleve2",
                                    u"ANumeroElev", u"ANumero_Eleve", u"A_NumeroEleve", u"ANumeroEleves",
                                    u"ATableau", u"atableau_", u"ANumérOEleve", u"ANumero Eleve", u"ANumero\x01Eleve"};
  for (const String& A : Noms)
    for (const String& B : Noms) Paires.emplace_back(A, B);
  for (const TypeSensibiliteTexte S : {STX_Complete, STX_SansCasse, STX_SansCasseNiAccents, STX_Ordinal})
    for (const auto& [A, B] : Paires) {
      SCOPED_TRACE(StringVersUtf8(A + u" / " + B + u" at " + String(1, static_cast<char16_t>(u'0' + static_cast<int>(S)))));
      ASSERT_EQ(TextesEgaux(A, B, S), ComparerTextes(A, B, S) == 0);
    }
  EXPECT_TRUE(TextesEgaux(u"ANumeroEleve", u"anumeroELEVE", STX_SansCasse));
  EXPECT_FALSE(TextesEgaux(u"ANumeroEleve", u"anumeroELEVE", STX_Complete));
  EXPECT_TRUE(TextesEgaux(u"ANuméroÉlève", u"anumeroeleve", STX_SansCasseNiAccents));
}

TEST(Collation, FormesComposeeEtDecomposeeSontLeMemeTexte) {
  // "é" as one unit and as "e" plus the combining acute accent.
  EXPECT_EQ(ComparerTextes(u"\u00E9l\u00E8ve", u"e\u0301le\u0300ve", STX_Complete), 0);
  // Sorting still tells them apart, always in the same way.
  EXPECT_NE(ComparerTextesPourTri(u"\u00E9l\u00E8ve", u"e\u0301le\u0300ve"), 0);
}

TEST(Collation, TriTotalEtDeterministe) {
  const std::vector<String> LAttendu = {
      u"Dupond", u"Dupont", u"Dupont-Aignan", u"Durand", u"Ecole", u"école",
      u"ÉCOLE",  u"Élève",  u"étude",         u"L'Hermite", u"Le Goff", u"Lefebvre",
      u"Lefèvre", u"Lefort", u"zoe",          u"Zoe",  u"zoé",   u"Zoé",
      u"Zoë",    u"Zorro",
  };
  std::vector<String> LListe = LAttendu;
  std::mt19937 LAlea(12345);
  for (int Essai = 0; Essai < 5; ++Essai) {
    std::shuffle(LListe.begin(), LListe.end(), LAlea);
    TrierTextes(LListe);
    EXPECT_EQ(LListe, LAttendu);
  }
  // Zoé and zoe are one name ignoring case and accents; sorting puts zoe first only to break
  // that tie (no accent before an accent, then lower case before upper case).
  EXPECT_EQ(ComparerTextes(u"Zoé", u"zoe", STX_SansCasseNiAccents), 0);
  EXPECT_GT(ComparerTextesPourTri(u"Zoé", u"zoe"), 0);
  EXPECT_GT(ComparerTextesPourTri(u"Zoé", u"zoé"), 0);
  // Identical texts only compare equal for sorting.
  for (size_t I = 0; I + 1 < LAttendu.size(); ++I)
    EXPECT_LT(ComparerTextesPourTri(LAttendu[I], LAttendu[I + 1]), 0) << I;
}

TEST(Collation, OrdreAvecClesEquivalentes) {
  // A sorted container keyed without regard to case holds one entry for Marge and MARGE.
  TOrdreTextes LOrdre{STX_SansCasse, false};
  EXPECT_FALSE(LOrdre(u"Marge", u"MARGE"));
  EXPECT_FALSE(LOrdre(u"MARGE", u"Marge"));
  EXPECT_TRUE(LOrdre(u"Marge", u"Marges"));
}

TEST(Collation, MajusculesEtMinusculesFrancaises) {
  EXPECT_EQ(MajusculesFr(u"élève œuvre à l'ïle ç"), u"ÉLÈVE ŒUVRE À L'ÏLE Ç");
  EXPECT_EQ(MinusculesFr(u"ÉLÈVE ŒUVRE À L'ÏLE Ç"), u"élève œuvre à l'ïle ç");
  // One character for one: lengths in UTF-16 units do not change.
  EXPECT_EQ(MajusculesFr(u"straße"), u"STRAßE");
  const String LEmoji = u"a\U0001F600b\xD800";  // a surrogate pair and a lone surrogate
  EXPECT_EQ(MajusculesFr(LEmoji), u"A\U0001F600B\xD800");
}

// Every ASCII character, alone and among others, maps as the simple Unicode mapping maps it.
TEST(Collation, MajusculesEtMinusculesDeLAscii) {
  String Ascii, Majuscules, Minuscules;
  for (char16_t C = 0; C < 0x80; ++C) {
    Ascii.push_back(C);
    Majuscules.push_back(static_cast<char16_t>(u_toupper(C)));
    Minuscules.push_back(static_cast<char16_t>(u_tolower(C)));
  }
  EXPECT_EQ(MajusculesFr(Ascii), Majuscules);
  EXPECT_EQ(MinusculesFr(Ascii), Minuscules);
  EXPECT_EQ(MinusculesFr(u"Sélection_RS_ÉLÈVE\U0001F600Z"), u"sélection_rs_élève\U0001F600z");
  EXPECT_EQ(MajusculesFr(u"@[`{ zèbre"), u"@[`{ ZÈBRE");
}

// The comparison without copies agrees with comparing the upper-cased copies, on ASCII alone and
// where a non-ASCII letter upper-cases to an ASCII one (the dotless i).
TEST(Collation, MemesMajusculesFr) {
  const struct {
    const char16_t* A;
    const char16_t* B;
    bool Memes;
  } Cas[] = {
      {u"TClasse", u"TCLASSE", true}, {u"", u"", true},          {u"TClasse", u"TClasses", false},
      {u"TClasse", u"TClassf", false}, {u"a@[`{", u"A@[`{", true}, {u"@", u"`", false},
      {u"élève", u"ÉLÈVE", true},     {u"ı", u"I", true},     {u"ı", u"i", true},
      {u"straße", u"STRASSE", false},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(MemesMajusculesFr(C.A, C.B), C.Memes) << StringVersUtf8(C.A) << " / " << StringVersUtf8(C.B);
    EXPECT_EQ(MemesMajusculesFr(C.A, C.B), MajusculesFr(C.A) == MajusculesFr(C.B));
  }
}

}  // namespace
}  // namespace qv
