#include "core/base/Collation.h"
#include "core/base/Unicode.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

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

// Texts of every kind the keys must order: ASCII, accents precomposed and decomposed, ligatures,
// case, digits, punctuation and blanks, controls, the empty text, characters outside the BMP and
// lone surrogates, the contraction "l·" and runs of common weights of every length.
std::vector<String> TextesVaries() {
  using namespace std::literals;
  std::vector<String> R = {u"", u"a", u"A", u"Martin123", u"martin123", u"MARTIN123", u"Léa", u"LÉA", u"lea", u"Chloé",
                           u"Inès", u"Zoé", u"Zoë", u"zoe", u"Œdipe", u"oedipe", u"Œuvre", u"cœur", u"CŒUR", u"Æsop",
                           u"straße", u"STRASSE", u"L'Hermite", u"L\u2019Hermite", u"Le Goff", u"Dupont-Aignan",
                           u"Classe 10", u"Classe 9", u"e\u0301cole", u"\u00E9cole", u"col\u00B7legi", u"COL\u00B7LEGI",
                           u"a\U0001F600b", u"\xD800", u"a\xDC00", u"\xDBFF\xDFFF", u"tab\tnewline\n", u"\x01\x02",
                           u"Ÿvette", u"ÿ", u"Ĳsselmeer", u"ĳ", u"Łódź", u"çà", u"ÇÀ", u"…", u"€ 12,50", u"n°3"};
  for (const size_t N : {31, 32, 33, 34, 35, 65, 66, 67, 96, 97, 98, 99, 100, 193, 194, 195, 196, 400}) {
    const String LA(N, u'a');
    for (const String& T : {LA, LA + u"é", LA + u"A", LA + u"œ", u"É" + LA + u"W", LA + u"\u00C0" + LA})
      R.push_back(T);
  }
  // Random texts, mostly of the characters names are written with, now and then another.
  const String LCourants = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -'.,_()/&@éèêëàâäîïôöùûüçÉÈÊÀÂÎÔÙÇœŒæÆÿ";
  const std::u16string_view LRares = u"\u0301\u0327\u00B7\u2019\u00A0\x0000\x001F\x007F\u0130\u0131\u017F\u01C4\u0259\u03A9\u0416\u4E2D\xD83D\xDE00\xD800\xDC00\uFFFE\uFFFF"sv;
  std::mt19937 LAlea(20270102);
  for (int I = 0; I < 20000; ++I) {
    String T;
    const size_t LLongueur = LAlea() % 24;
    for (size_t K = 0; K < LLongueur; ++K)
      T.push_back(LAlea() % 16 == 0 ? LRares[LAlea() % LRares.size()] : LCourants[LAlea() % LCourants.size()]);
    R.push_back(T);
  }
  return R;
}

constexpr TypeSensibiliteTexte CSensibilitesCles[] = {STX_SansCasseNiAccents, STX_SansCasse, STX_Complete};

std::vector<Byte> Cle(StringView ATexte, TypeSensibiliteTexte ASensibilite) {
  std::vector<Byte> R;
  AjouterCleTri(ATexte, ASensibilite, R);
  return R;
}

// The keys coded without the collator are its own, byte for byte: every unit below U+0180 and a
// few others alone and in every pair (Latin letters, digits, punctuation, controls, combining
// marks, the middle dot, surrogates), and the varied texts; appended after what the key already
// holds.
TEST(Collation, ClesCommeCellesDuCollateur) {
  std::vector<char16_t> LUnites;
  for (char16_t U = 0; U < 0x180; ++U) LUnites.push_back(U);
  for (const char16_t U : {u'\u0180', u'\u01C4', u'\u0259', u'\u0300', u'\u0301', u'\u0327', u'\u0387', u'\u2019',
                           u'\u20AC', u'\xD800', u'\xDC00', u'\uFFFE'})
    LUnites.push_back(U);
  for (const TypeSensibiliteTexte S : CSensibilitesCles) {
    SCOPED_TRACE(static_cast<int>(S));
    const auto Verifier = [S](StringView T) {
      std::vector<Byte> LAttendue = {0x7F}, LCodee = {0x7F};
      AjouterCleTriParLeCollateur(T, S, LAttendue);
      AjouterCleTri(T, S, LCodee);
      ASSERT_EQ(LCodee, LAttendue) << StringVersUtf8(String(T));
    };
    for (const char16_t A : LUnites) {
      ASSERT_NO_FATAL_FAILURE(Verifier(StringView(&A, 1)));
      for (const char16_t B : LUnites) {
        const char16_t LPaire[2] = {A, B};
        ASSERT_NO_FATAL_FAILURE(Verifier(StringView(LPaire, 2)));
      }
    }
    for (const String& T : TextesVaries()) ASSERT_NO_FATAL_FAILURE(Verifier(T));
  }
}

// The keys' unsigned byte order is the collator's comparison at each sensitivity: equal keys for
// texts it finds equal, over random pairs of the varied texts and each text against its
// neighbours once sorted.
TEST(Collation, OrdreDesClesCommeLaComparaison) {
  const std::vector<String> LTextes = TextesVaries();
  const auto Signe = [](const std::vector<Byte>& A, const std::vector<Byte>& B) {
    const int R = std::memcmp(A.data(), B.data(), std::min(A.size(), B.size()));
    if (R != 0) return R < 0 ? -1 : 1;
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
  };
  for (const TypeSensibiliteTexte S : CSensibilitesCles) {
    SCOPED_TRACE(static_cast<int>(S));
    std::vector<std::vector<Byte>> LCles;
    for (const String& T : LTextes) LCles.push_back(Cle(T, S));
    const auto Verifier = [&](size_t I, size_t J) {
      ASSERT_EQ(Signe(LCles[I], LCles[J]), ComparerTextes(LTextes[I], LTextes[J], S))
          << StringVersUtf8(LTextes[I]) << " / " << StringVersUtf8(LTextes[J]);
    };
    std::mt19937 LAlea(7);
    for (int K = 0; K < 30000; ++K) ASSERT_NO_FATAL_FAILURE(Verifier(LAlea() % LTextes.size(), LAlea() % LTextes.size()));
    std::vector<size_t> LOrdre(LTextes.size());
    for (size_t I = 0; I < LOrdre.size(); ++I) LOrdre[I] = I;
    std::sort(LOrdre.begin(), LOrdre.end(), [&](size_t A, size_t B) { return Signe(LCles[A], LCles[B]) < 0; });
    for (size_t I = 0; I + 1 < LOrdre.size(); ++I) ASSERT_NO_FATAL_FAILURE(Verifier(LOrdre[I], LOrdre[I + 1]));
  }
  // Worked out from the collation's rules: case only at the third level, accents from the second.
  EXPECT_EQ(Cle(u"Léa", STX_SansCasseNiAccents), Cle(u"LEA", STX_SansCasseNiAccents));
  EXPECT_EQ(Cle(u"Léa", STX_SansCasse), Cle(u"LÉA", STX_SansCasse));
  EXPECT_NE(Cle(u"Léa", STX_SansCasse), Cle(u"Lea", STX_SansCasse));
  EXPECT_LT(Cle(u"lea", STX_Complete), Cle(u"Lea", STX_Complete));
  EXPECT_EQ(Cle(u"", STX_Complete).back(), Byte{0});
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
