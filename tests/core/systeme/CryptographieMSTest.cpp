/*
 * Checks the MD5 and SHA-256 functions, the random byte generator and the GUIDs. Digests computed
 * from raw bytes are first compared with published values, then serve as the reference for digests
 * of texts; those of streams are compared with each other. The stream tests also check that the
 * caller's position is restored, on failure too. The random tests look for repeated bytes between
 * calls and across a fork, and the GUID tests check layout and uniqueness.
 */
#include "core/systeme/CryptographieMS.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/systeme/QVFactoryGUID.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

// Pointer and length are passed on, so a zero byte inside AOctets is hashed like the others. The
// tests on texts use this as their reference.
String HexaMD5(std::string_view AOctets) {
  TypeEmpreinteMD5 E;
  CalculerMD5(AOctets.data(), AOctets.size(), E);
  return EmpreinteMD5VersHexa(E);
}

String HexaSHA256(std::string_view AOctets) {
  TypeEmpreinteSHA256 E;
  CalculerSHA256(AOctets.data(), AOctets.size(), E);
  return EmpreinteSHA256VersHexa(E);
}

// The test suite of RFC 1321, section A.5.
TEST(CryptographieMS, MD5VecteursRFC1321) {
  const std::pair<const char*, const char*> Cas[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  // The entries are ASCII, where a text's UTF-8 form is the same bytes. The three ways in (pointer
  // and length, text, byte array) must therefore give one digest.
  for (const auto& [Entree, Attendu] : Cas) {
    EXPECT_EQ(HexaMD5(Entree), S(Attendu)) << Entree;
    TypeEmpreinteMD5 ParChaine, ParOctets;
    CalculerMD5Chaine(S(Entree), ParChaine);
    const std::string Texte(Entree);
    CalculerMD5Octets(TBytes(Texte.begin(), Texte.end()), ParOctets);
    EXPECT_EQ(EmpreinteMD5VersHexa(ParChaine), S(Attendu));
    EXPECT_TRUE(ParChaine == ParOctets);
  }
}

// The examples of FIPS 180-2, appendix B, and the empty message.
TEST(CryptographieMS, SHA256VecteursFIPS180) {
  EXPECT_EQ(HexaSHA256(""), S("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
  EXPECT_EQ(HexaSHA256("abc"), S("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
  // These 56 bytes leave no room in a 64-byte block for the end mark and the 8-byte length (56 + 1
  // + 8 = 65), so the padding runs into a second block.
  EXPECT_EQ(HexaSHA256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            S("248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"));
  // 1000000 bytes are exactly 15625 blocks of 64, so the padding takes a block of its own.
  EXPECT_EQ(HexaSHA256(std::string(1000000, 'a')),
            S("CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"));
}

// A text is hashed as the UTF-8 form of all its UTF-16 units.
TEST(CryptographieMS, EmpreinteDeTexteSurSesOctetsUtf8) {
  const std::pair<String, std::string> Cas[] = {
      {u"é", "\xC3\xA9"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},          // a surrogate pair is one character
      {String(u"a\0b", 3), std::string("a\0b", 3)},  // an embedded zero does not end the text
      {String(1, char16_t(0xD800)), "\xEF\xBF\xBD"},  // a lone surrogate becomes U+FFFD
  };
  for (const auto& [Texte, Utf8] : Cas) {
    TypeEmpreinteMD5 M;
    TypeEmpreinteSHA256 H;
    CalculerMD5Chaine(Texte, M);
    CalculerSHA256Chaine(Texte, H);
    EXPECT_EQ(EmpreinteMD5VersHexa(M), HexaMD5(Utf8));
    EXPECT_EQ(EmpreinteSHA256VersHexa(H), HexaSHA256(Utf8));
  }
}

// A stream that records the size of each read, and may announce more bytes than it has.
class TFluxCompteur : public TStream {
 public:
  // A negative ATailleAnnoncee means that the true size is announced. The content runs 3, 10, 17
  // and so on modulo 256; as 7 is odd, it goes through the 256 byte values before it repeats.
  explicit TFluxCompteur(Int64 ATaille, Int64 ATailleAnnoncee = -1) {
    for (Int64 I = 0; I < ATaille; ++I) {
      const Byte B = static_cast<Byte>(I * 7 + 3);
      FMemoire.Write(&B, 1);
    }
    FTailleAnnoncee = ATailleAnnoncee < 0 ? ATaille : ATailleAnnoncee;
  }
  Int64 Read(void* ATampon, Int64 ANombre) override {
    // Records the size asked for, not the size obtained, so the list shows how the caller cuts up
    // its reads.
    FLectures.push_back(ANombre);
    return FMemoire.Read(ATampon, ANombre);
  }
  Int64 Write(const void* ATampon, Int64 ANombre) override { return FMemoire.Write(ATampon, ANombre); }
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override { return FMemoire.Seek(ADecalage, AOrigine); }
  Int64 GetSize() override { return FTailleAnnoncee; }
  void SetSize(Int64 ATaille) override { FMemoire.SetSize(ATaille); }

  TMemoryStream FMemoire;
  // What GetSize returns. It is set once by the constructor; SetSize changes FMemoire and leaves
  // this value alone.
  Int64 FTailleAnnoncee;
  std::vector<Int64> FLectures;
};

TEST(CryptographieMS, FluxLuParMorceauxDe16Kio) {
  // 40000 bytes are read as 16384 + 16384 + 7232. An empty stream is not read at all, and a size
  // that is an exact multiple brings no extra empty read.
  const std::pair<Int64, std::vector<Int64>> Cas[] = {
      {0, {}}, {100, {100}}, {16384, {16384}}, {16385, {16384, 1}}, {40000, {16384, 16384, 7232}}};
  for (const auto& [Taille, Lectures] : Cas) {
    TFluxCompteur Flux(Taille);
    // Starting halfway shows that the digest covers the stream from its beginning, whatever the
    // position, and that the position is put back.
    Flux.SetPosition(Taille / 2);
    TypeEmpreinteSHA256 ParFlux, ParMemoire;
    CalculerSHA256Flux(Flux, ParFlux);
    EXPECT_EQ(Flux.FLectures, Lectures) << Taille;
    EXPECT_EQ(Flux.GetPosition(), Taille / 2);
    CalculerSHA256Flux(Flux.FMemoire, ParMemoire);
    EXPECT_TRUE(ParFlux == ParMemoire) << Taille;
  }
}

TEST(CryptographieMS, FluxPlusCourtQueSaTailleRefuse) {
  // The stream holds 100 bytes but announces 20000, so the first request, for 16384, comes back
  // short. That has to raise an error, not give the digest of a truncated content.
  TFluxCompteur Flux(100, 20000);
  Flux.SetPosition(10);
  TypeEmpreinteMD5 E{};
  EXPECT_THROW(CalculerMD5Flux(Flux, E), EReadError);
  EXPECT_EQ(Flux.GetPosition(), 10);
}

TEST(CryptographieMS, FichierEtMemoireDonnentLaMemeEmpreinte) {
  const test::DossierTemporaire Dossier;
  const String Chemin = Dossier.Texte("empreinte_fichier.bin");
  TMemoryStream Memoire;
  for (int I = 0; I < 50000; ++I) {
    // The period of 251 does not divide 16384: the second piece starts at value 69, not 0. Pieces
    // swapped or read twice would thus change the digest.
    const Byte B = static_cast<Byte>(I % 251);
    Memoire.Write(&B, 1);
  }
  Memoire.SaveToFile(Chemin);
  Memoire.SetPosition(123);
  TypeEmpreinteMD5 ParMemoire, ParFichier;
  CalculerMD5Flux(Memoire, ParMemoire);
  EXPECT_EQ(Memoire.GetPosition(), 123);
  {
    TFileStream Fichier(Chemin, fmOpenRead | fmShareDenyNone);
    // The two streams stand at different positions, 123 and 777, yet their digests must agree.
    Fichier.SetPosition(777);
    CalculerMD5Flux(Fichier, ParFichier);
    EXPECT_EQ(Fichier.GetPosition(), 777);
  }
  EXPECT_TRUE(ParMemoire == ParFichier);
  EXPECT_FALSE(ParMemoire != ParFichier);
}

TEST(CryptographieMS, TailleInattendueRefusee) {
  Byte E[20];
  // The filling makes a single byte written by the refused call visible.
  std::fill(std::begin(E), std::end(E), Byte(0xEE));
  try {
    // A SHA-256 digest takes 32 bytes and E has 20, so the size has to be refused before anything
    // is written.
    CalculerEmpreinte(TypeAlgorithmeEmpreinte::aeSHA256, "abc", 3, 20, E);
    FAIL();
  } catch (const Exception& Ex) {
    EXPECT_EQ(Ex.Message(), u"La valeur de hachage n'a pas la taille attendue");
  }
  for (Byte B : E) EXPECT_EQ(B, 0xEE);
}

TEST(CryptographieMS, HexaVersEmpreinteSHA256) {
  const String Hexa = u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
  TypeEmpreinteSHA256 E{};
  HexaVersEmpreinteSHA256(Hexa, E);
  EXPECT_EQ(EmpreinteSHA256VersHexa(E), Hexa);
  // Lower case, a wrong length or a stray character leave the digest as it was.
  const TypeEmpreinteSHA256 Avant = E;
  String Minuscules = Hexa;
  Minuscules[0] = u'b';
  // One lower-case letter is enough for a refusal. The others have 63 characters, 66 characters,
  // and 64 characters that are not hexadecimal digits.
  for (const String& Mauvais : {Minuscules, Hexa.substr(1), Hexa + u"00", String(64, u'G')}) {
    try {
      HexaVersEmpreinteSHA256(Mauvais, E);
      FAIL() << StringVersUtf8(Mauvais);
    } catch (const EConvertError& Ex) {
      EXPECT_EQ(Ex.Message(), u"Valeur héxadécimale incorrecte");
    }
    EXPECT_TRUE(E == Avant);
  }
}

TEST(CryptographieMS, OctetsAleatoires) {
  Byte A[32] = {}, B[32] = {};
  GenererOctetsAleatoires(A, sizeof A);
  GenererOctetsAleatoires(B, sizeof B);
  EXPECT_NE(std::memcmp(A, B, sizeof A), 0);
  // A null pointer is accepted when the length is zero.
  GenererOctetsAleatoires(nullptr, 0);
  // Small requests come from a block drawn ahead: consecutive ones still differ, and a large
  // request next to them too.
  std::set<std::string> Vus;
  for (int I = 0; I < 2000; ++I) {
    char C[4];
    GenererOctetsAleatoires(C, sizeof C);
    Vus.insert(std::string(C, sizeof C));
  }
  // Among 2000 draws of 4 bytes an equal pair has a chance of about 1 in 2000, so ten repeats are
  // a wide margin. A block handed out twice would go well beyond it.
  EXPECT_GT(Vus.size(), 1990u);
  std::vector<Byte> Grand(5000);
  GenererOctetsAleatoires(Grand.data(), Grand.size());
  // The vector starts full of zeros, so 5000 zeros would mean that nothing had been written.
  EXPECT_NE(std::count(Grand.begin(), Grand.end(), Byte{0}), 5000);
}

// A child process does not hand out the bytes its parent drew ahead.
TEST(CryptographieMS, OctetsAleatoiresApresFork) {
  Byte Avant[8];
  GenererOctetsAleatoires(Avant, sizeof Avant);  // the block is drawn before the fork
  int Tube[2];
  ASSERT_EQ(pipe(Tube), 0);
  const pid_t Fils = fork();
  ASSERT_GE(Fils, 0);
  if (Fils == 0) {
    Byte Enfant[16];
    GenererOctetsAleatoires(Enfant, sizeof Enfant);
    const bool Ecrit = write(Tube[1], Enfant, sizeof Enfant) == static_cast<ssize_t>(sizeof Enfant);
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // copied from the parent.
    _exit(Ecrit ? 0 : 1);
  }
  // With the parent's write end closed, read returns at once if the child ends without writing,
  // instead of blocking.
  close(Tube[1]);
  Byte Parent[16], Enfant[16];
  GenererOctetsAleatoires(Parent, sizeof Parent);
  ASSERT_EQ(read(Tube[0], Enfant, sizeof Enfant), static_cast<ssize_t>(sizeof Enfant));
  close(Tube[0]);
  int Etat = 0;
  ASSERT_EQ(waitpid(Fils, &Etat, 0), Fils);
  EXPECT_TRUE(WIFEXITED(Etat) && WEXITSTATUS(Etat) == 0);
  // After the fork both sides hold the same block at the same place. Unless the child draws anew,
  // these two requests of 16 bytes would be equal.
  EXPECT_NE(std::memcmp(Parent, Enfant, sizeof Parent), 0);
}

TEST(QVFactoryGUID, GUIDUniquesEtBienFormes) {
  std::set<TGUID> Vus;
  for (int I = 0; I < 10000; ++I) {
    const TGUID G = TQVFactoryGUID::CreateTGUID();
    EXPECT_TRUE(Vus.insert(G).second);
    EXPECT_EQ(G.D3 >> 12, 4);              // version 4
    EXPECT_EQ(G.D4[0] & 0xC0, 0x80);       // variant 10xx
  }
  auto EstHexaMajuscule = [](char16_t C) { return (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'F'); };
  std::set<String> Textes;
  for (int I = 0; I < 1000; ++I) {
    const String G = TQVFactoryGUID::CreateGUID();
    // 32 digits, 4 hyphens and 2 braces. With the brace at index 0, the groups of 8-4-4-4-12 put
    // the hyphens at 9, 14, 19 and 24, and the version digit at 15.
    ASSERT_EQ(G.size(), 38u);
    EXPECT_EQ(G.front(), u'{');
    EXPECT_EQ(G.back(), u'}');
    for (size_t K = 1; K < 37; ++K) {
      if (K == 9 || K == 14 || K == 19 || K == 24)
        EXPECT_EQ(G[K], u'-');
      else
        EXPECT_TRUE(EstHexaMajuscule(G[K])) << StringVersUtf8(G);
    }
    EXPECT_EQ(G[15], u'4');
    EXPECT_TRUE(Textes.insert(G).second);

    const String H = TQVFactoryGUID::CreateGUIDHexa();
    ASSERT_EQ(H.size(), 32u);
    for (char16_t C : H) EXPECT_TRUE(EstHexaMajuscule(C)) << StringVersUtf8(H);
    EXPECT_EQ(H[14], u'4');  // the third field's high byte comes second in memory
    EXPECT_TRUE(Textes.insert(H).second);
  }
}

TEST(QVFactoryGUID, HexaEnOrdreMemoire) {
  constexpr TGUID G = GUID("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // The first three fields come out low byte first: 00112233 gives 33221100, 4455 gives 5544 and
  // 6677 gives 7766. The last eight bytes keep their order.
  EXPECT_EQ(TQVFactoryGUID::GUIDVersHexa(G), u"33221100554477668899AABBCCDDEEFF");
}

}  // namespace
}  // namespace qv
