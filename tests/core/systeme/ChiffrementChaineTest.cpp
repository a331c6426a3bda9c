#include "core/systeme/ChiffrementChaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

using TTampon = std::vector<Byte>;

TTampon Chiffre(StringView ATexte, Integer ATaille) {
  TTampon T(static_cast<size_t>(ATaille));
  ChiffrerChaine(ATexte, T.data(), ATaille);
  return T;
}

// Restores the default constants after a test that changes them.
class ChiffrementChaine : public ::testing::Test {
 protected:
  void TearDown() override { DefinirCleChiffrementMots(CCleChiffrementMotsParDefaut); }
};

// The stored format: these bytes were ciphered with the default constants and must stay
// readable (checked against an independent implementation of the key stream).
TEST_F(ChiffrementChaine, VecteursDuFormatStocke) {
  TTampon Zeros = {0x00, 0x01, 0x02, 0x03, 0, 0, 0, 0};
  ChiffrerTampon(Zeros.data(), 8, 4, false);
  EXPECT_EQ(Zeros, (TTampon{0x00, 0x01, 0x02, 0x03, 0x90, 0x66, 0x8B, 0x6E}));

  const TTampon Eleve = {0xDE, 0xAD, 0xBE, 0xEF, 0xC8, 0x4D, 0xAA, 0x1C, 0x17, 0x77, 0x68, 0x74, 0x23, 0xB8,
                         0x9E, 0x0C, 0xB1, 0x24, 0x90, 0xEA, 0x83, 0xE9, 0xC1, 0x22, 0x35, 0xA0, 0x00, 0x5B};
  EXPECT_EQ(DechiffrerChaine(Eleve.data(), 28), u"Élève");
  TTampon Clair = Eleve;
  ChiffrerTampon(Clair.data(), 28, 4, false);  // the same operation deciphers
  const TTampon Attendu = {0xDE, 0xAD, 0xBE, 0xEF, 0xC9, 0, 'l', 0, 0xE8, 0, 'v', 0, 'e', 0, 0, 0};
  EXPECT_EQ(TTampon(Clair.begin(), Clair.begin() + 16), Attendu);
}

TEST_F(ChiffrementChaine, AllerRetour) {
  const String Textes[] = {u"", u"a", u"MotDePasse", u"Élève çà ∑", u"\U0001F600x", String(u"ab\0cd", 5)};
  for (Integer Taille : {4, 6, 16, 28, 68}) {
    for (const String& Texte : Textes) {
      const TTampon A = Chiffre(Texte, Taille);
      const String Attendu = Texte.substr(0, std::min<size_t>(Texte.find(u'\0'), (Taille - 4) / 2));
      EXPECT_EQ(DechiffrerChaine(A.data(), Taille), Attendu) << Taille << " " << StringVersUtf8(Texte);
    }
  }
  // A fresh prefix each time: the same text gives two buffers, both readable.
  const TTampon A = Chiffre(u"secret", 28), B = Chiffre(u"secret", 28);
  EXPECT_NE(A, B);
  EXPECT_EQ(DechiffrerChaine(B.data(), 28), u"secret");
  // The plain text does not appear in the buffer.
  const TTampon Clair = Chiffre(u"", 28);
  EXPECT_NE(std::vector<Byte>(Clair.begin() + 4, Clair.end()), std::vector<Byte>(24, 0));
}

TEST_F(ChiffrementChaine, TexteAuPlusJusteOuTropLong) {
  const String Juste = u"ABCDEFGHIJKL";  // (28 - 4) / 2 characters: no terminating zero needed
  EXPECT_EQ(DechiffrerChaine(Chiffre(Juste, 28).data(), 28), Juste);
  EXPECT_EQ(DechiffrerChaine(Chiffre(Juste + u"MNOP", 28).data(), 28), Juste);
}

TEST_F(ChiffrementChaine, AlterationsDuTampon) {
  const String Texte = u"identifiant";
  TTampon T = Chiffre(Texte, 28);
  // Another prefix gives another text.
  TTampon Prefixe = T;
  Prefixe[1] ^= 0x01;
  EXPECT_NE(DechiffrerChaine(Prefixe.data(), 28), Texte);
  // One payload word changed changes only that character.
  TTampon Mot = T;
  Mot[4 + 2 * 3] ^= 0x01;
  const String Lu = DechiffrerChaine(Mot.data(), 28);
  ASSERT_EQ(Lu.size(), Texte.size());
  for (size_t I = 0; I < Texte.size(); ++I)
    if (I == 3)
      EXPECT_EQ(Lu[I], Texte[I] ^ 1);
    else
      EXPECT_EQ(Lu[I], Texte[I]);
}

TEST_F(ChiffrementChaine, TaillesRefusees) {
  // An odd payload is refused before anything is written.
  TTampon T(27, 0xAA);
  try {
    ChiffrerChaine(u"secret", T.data(), 27);
    FAIL();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"La mémoire tampon de cryptage doit être de taille paire");
  }
  EXPECT_EQ(T, TTampon(27, 0xAA));
  EXPECT_THROW(DechiffrerChaine(T.data(), 27), ERangeError);
  // No room for the prefix.
  TTampon Petit(3, 0xAA);
  EXPECT_THROW(ChiffrerChaine(u"x", Petit.data(), 3), ERangeError);
  EXPECT_THROW(Chiffrer("xy", 2, Petit.data(), true, 2), ERangeError);
  EXPECT_EQ(Petit, TTampon(3, 0xAA));
  // A stored buffer too short for a payload reads as an empty text.
  EXPECT_EQ(DechiffrerChaine(Petit.data(), 2), u"");
  EXPECT_EQ(DechiffrerChaine(Petit.data(), 0), u"");
}

// A text read straight from the buffer is the one of the whole buffer deciphered, cut at its
// first zero character: full buffers, zeros inside, any bytes, the smallest sizes, another key.
TEST_F(ChiffrementChaine, LectureDuTexteCommeLeTamponDechiffre) {
  const auto Reference = [](const TTampon& T) {
    TTampon Clair(T.size());
    Dechiffrer(T.data(), static_cast<Integer>(T.size()), Clair.data(), false, static_cast<Integer>(T.size()));
    String R;
    for (size_t I = 0; I + 1 < Clair.size() && (Clair[I] | Clair[I + 1]); I += 2)
      R.push_back(static_cast<char16_t>(Clair[I] | Clair[I + 1] << 8));
    return R;
  };
  std::vector<TTampon> Cas = {Chiffre(u"", 68), Chiffre(u"DUPONT", 68), Chiffre(String(32, u'\u00C9'), 68),
                              Chiffre(String(u"AB\0CD", 5), 28), Chiffre(u"x", 6), TTampon(4, 0x11), TTampon(6, 0)};
  // Buffers of any bytes, so that the deciphered words hold zeros anywhere or none.
  Cardinal Graine = 12345;
  for (const Integer Taille : {4, 6, 8, 28, 68})
    for (int Essai = 0; Essai < 40; ++Essai) {
      TTampon T(static_cast<size_t>(Taille));
      for (Byte& B : T) {
        Graine = Graine * 1103515245u + 12345u;
        B = static_cast<Byte>(Graine >> 16);
      }
      if (Essai % 4 == 0 && Taille > 8) {
        // A zero character in the middle once deciphered: its bytes are the key stream's.
        TTampon Clair(T.size());
        Dechiffrer(T.data(), Taille, Clair.data(), false, Taille);
        T[8] ^= Clair[4];
        T[9] ^= Clair[5];
      }
      Cas.push_back(T);
    }
  for (const TTampon& T : Cas)
    EXPECT_EQ(DechiffrerChaine(T.data(), static_cast<Integer>(T.size())), Reference(T)) << T.size();
  DefinirCleChiffrementMots({{1, 2, 3, 4}, 7, 11, 5});
  for (const TTampon& T : Cas)
    EXPECT_EQ(DechiffrerChaine(T.data(), static_cast<Integer>(T.size())), Reference(T)) << T.size();
}

TEST_F(ChiffrementChaine, ChaineAnsiDeTailleImpaire) {
  TTampon T(11);
  Chiffrer("Durand", 6, T.data(), true, 11);  // payload of 7 bytes: 3 words and a last byte
  EXPECT_EQ(DechiffrerChaineAnsi(T.data(), 11), "Durand");
  TTampon Plein(11);
  Chiffrer("Dupontel", 8, Plein.data(), true, 11);  // cut to the 7 bytes of the payload
  EXPECT_EQ(DechiffrerChaineAnsi(Plein.data(), 11), "Duponte");
  EXPECT_EQ(Plein[10], 'e');  // the last odd byte stays in clear
  EXPECT_THROW(Chiffrer("Durand", 6, T.data(), false, 11), ERangeError);
}

TEST_F(ChiffrementChaine, Comparaison) {
  const TTampon A = Chiffre(u"Élève", 28), B = Chiffre(u"éLÈVE", 28);
  EXPECT_EQ(ComparerChainesChiffrees(A.data(), A.data(), 28), 0);
  EXPECT_EQ(ComparerChainesChiffrees(A.data(), TTampon(A).data(), 28), 0);
  EXPECT_EQ(ComparerChainesChiffrees(A.data(), B.data(), 28), 0);
  const TTampon C = Chiffre(u"eleve", 28), D = Chiffre(u"Martin", 28);
  EXPECT_NE(ComparerChainesChiffrees(A.data(), C.data(), 28), 0);  // accents still count
  EXPECT_EQ(ComparerChainesChiffrees(A.data(), D.data(), 28), -1);
  EXPECT_EQ(ComparerChainesChiffrees(D.data(), B.data(), 28), 1);
}

TEST_F(ChiffrementChaine, CleEnParametre) {
  EXPECT_EQ(CleChiffrementMots(), CCleChiffrementMotsParDefaut);
  const TTampon A = Chiffre(u"secret", 28);
  TypeCleChiffrementMots Autre = CCleChiffrementMotsParDefaut;
  Autre.Graines[2] ^= 0x0100;
  DefinirCleChiffrementMots(Autre);
  EXPECT_NE(DechiffrerChaine(A.data(), 28), u"secret");
  EXPECT_EQ(DechiffrerChaine(Chiffre(u"secret", 28).data(), 28), u"secret");
  for (Word N : {Word(0), Word(CLongueurTableMaxChiffrement + 1)}) {
    TypeCleChiffrementMots Mauvaise = CCleChiffrementMotsParDefaut;
    Mauvaise.LongueurTable = N;
    EXPECT_THROW(DefinirCleChiffrementMots(Mauvaise), ERangeError);
  }
  EXPECT_EQ(CleChiffrementMots(), Autre);
  DefinirCleChiffrementMots(CCleChiffrementMotsParDefaut);
  EXPECT_EQ(DechiffrerChaine(A.data(), 28), u"secret");
}

TEST(Hexadecimal, BinVersHexaEtRetour) {
  const Byte Octets[] = {0, 171, 255};
  EXPECT_EQ(BinVersHexa(Octets, 3), u"00ABFF");
  EXPECT_EQ(BinVersHexa(Octets, 0), u"");
  Byte Lus[3] = {};
  EXPECT_TRUE(HexaVersBin(u"00ABFF", Lus, 3));
  EXPECT_EQ(std::memcmp(Lus, Octets, 3), 0);
  EXPECT_TRUE(HexaVersBin(u"", Lus, 0));
}

TEST(Hexadecimal, TextesRefuses) {
  const std::pair<const char16_t*, Integer> Cas[] = {
      {u"00abff", 3},   // lower case
      {u"00ABF", 3},    // odd length
      {u"00ABF", 2},
      {u"00ABFF", 2},   // length is not 2 x count
      {u"00ABFF", 4},
      {u"0xABFF", 3},   // a character that is not a digit
      {u"00AB F", 3},
      {u"", 1},
      {u"00", -1},
  };
  for (const auto& [Texte, Nombre] : Cas) {
    Byte Lus[4] = {};
    EXPECT_FALSE(HexaVersBin(Texte, Lus, Nombre)) << StringVersUtf8(Texte);
    try {
      HexaVersBinVerifie(Texte, Lus, Nombre);
      ADD_FAILURE() << StringVersUtf8(Texte);
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

}  // namespace
}  // namespace qv
