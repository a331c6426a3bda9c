/*
 * Checks the fixed-size encrypted login and password types: storing, reading, comparing,
 * hexadecimal exchange and import of an older layout. Setting a value normalises a login but not a
 * password, cuts it to the room available and ciphers it behind a fresh seed. Equal texts
 * therefore have different bytes, and comparisons must work on the deciphered text. The
 * empty-password marker used by the import is shared state, which its test puts back at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/systeme/ChiffrementChaine.h"
#include "core/base/Exception.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {
namespace {

// These sizes are 4 bytes of seed plus 32 or 12 UTF-16 units. A member added to either type would
// change its stored size and stop the build here.
static_assert(sizeof(TypeLoginCrypte) == 68 && sizeof(TypeMotDePasseCrypte) == 28);

TEST(ChainesCryptees, AllerRetourDansLeTamponEtEnHexa) {
  TypeLoginCrypte Login;
  Login.SetValeur(u" \t dupont.élodie \r\n");
  // Surrounding white space is removed and letters are raised, accented ones included.
  EXPECT_EQ(Login.GetValeur(), u"DUPONT.ÉLODIE");
  const String HexaLogin = Login.EnHexa();
  ASSERT_EQ(HexaLogin.size(), 136u);
  TypeLoginCrypte Relu;
  Relu.DepuisHexa(HexaLogin);
  EXPECT_EQ(Relu.FValeurCryptee, Login.FValeurCryptee);
  EXPECT_EQ(Relu.GetValeur(), u"DUPONT.ÉLODIE");

  TypeMotDePasseCrypte Mdp;
  Mdp.SetValeur(u"Secret-42");
  EXPECT_EQ(Mdp.GetValeur(), u"Secret-42");
  EXPECT_EQ(Mdp.Longueur(), 9);
  const String HexaMdp = Mdp.EnHexa();
  ASSERT_EQ(HexaMdp.size(), 56u);
  TypeMotDePasseCrypte MdpRelu;
  MdpRelu.DepuisHexa(HexaMdp);
  EXPECT_EQ(MdpRelu.GetValeur(), u"Secret-42");

  // The buffer is a seed then the text's UTF-16LE units, zero-padded, ciphered.
  Byte Clair[28];
  // The false argument leaves the seed out of the output, so Clair begins directly with the text.
  Dechiffrer(Mdp.FValeurCryptee.data(), 28, Clair, false, 24);
  // The literal is split around the 4 because \04 would be read as a single octal escape.
  EXPECT_EQ(std::memcmp(Clair, "S\0e\0c\0r\0e\0t\0-\0" "4\0" "2\0\0\0\0\0\0\0", 24), 0);
}

TEST(ChainesCryptees, LesTextesTropLongsSontCoupes) {
  TypeLoginCrypte Login;
  Login.SetValeur(String(40, u'a'));
  EXPECT_EQ(Login.GetValeur(), String(32, u'A'));
  TypeMotDePasseCrypte Mdp;
  // Sixteen letters are cut to twelve, (28 - 4) / 2.
  Mdp.SetValeur(u"abcdefghijklmnop");
  EXPECT_EQ(Mdp.GetValeur(), u"abcdefghijkl");
}

TEST(ChainesCryptees, ChaqueChiffrementDonneDAutresOctetsQuiSeComparentEgaux) {
  TypeMotDePasseCrypte A, B, C, D;
  A.SetValeur(u"MotDePasse");
  B.SetValeur(u"MotDePasse");
  EXPECT_NE(A.FValeurCryptee, B.FValeurCryptee);
  EXPECT_TRUE(A.Egal(B));
  C.SetValeurMajuscules(u"motdepasse");
  EXPECT_EQ(C.GetValeur(), u"MOTDEPASSE");
  // Comparison ignores case, although the password keeps the case it was given.
  EXPECT_EQ(A.Comparer(C), 0);
  D.SetValeur(u"Autre");
  EXPECT_NE(A.Comparer(D), 0);
  EXPECT_EQ(A.Comparer(D), -D.Comparer(A));
  // The index engine compares through the declared comparer.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeMotDePasseCrypte*>(nullptr))->FComparateur(&A, &C), 0);

  TypeLoginCrypte L1, L2;
  L1.SetValeur(u"martin");
  L2.SetValeur(u"MARTIN ");
  EXPECT_TRUE(L1.Egal(L2));
  // The null pointer just carries the type that selects the description.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeLoginCrypte*>(nullptr))->FComparateur(&L1, &L2), 0);
}

TEST(ChainesCryptees, UnHexaIncorrectEstRefuseSansValeurPartielle) {
  TypeMotDePasseCrypte Mdp;
  Mdp.SetValeur(u"garde");
  const auto Avant = Mdp.FValeurCryptee;
  const String Bon = Mdp.EnHexa();
  // The four texts are one digit short, one digit long, in lower case at the end, and with a
  // letter beyond F. The third also starts with a valid 00, so a conversion writing as it reads
  // would alter the buffer before reaching the error.
  for (const String& Faux : {Bon.substr(0, 55), Bon + u"0", String(u"00") + Bon.substr(2, 52) + u"a0",
                             Bon.substr(0, 54) + u"G0"}) {
    SCOPED_TRACE(std::string(Faux.begin(), Faux.end()));
    try {
      Mdp.DepuisHexa(Faux);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), u"Valeur héxadécimale incorrecte");
    }
    EXPECT_EQ(Mdp.FValeurCryptee, Avant);
  }
}

// An older buffer: a seed then ANSI characters, ciphered over AL + 1 bytes.
std::array<Byte, 36> AncienTampon(const std::string& ATexte, Integer AL) {
  // Room for the largest size used, AL = 35. Bytes beyond AL + 1 stay zero.
  std::array<Byte, 36> R{};
  Chiffrer(ATexte.data(), static_cast<Integer>(ATexte.size()), R.data(), true, AL + 1);
  return R;
}

TEST(ChainesCryptees, AncienFormat) {
  TypeMotDePasseCrypte Mdp;
  // The byte E9 is é in the ANSI character set. The last argument keeps the case; with false the
  // text is raised.
  Mdp.DepuisAncienFormat(AncienTampon("Ete\xE9", 15).data(), 15, true);
  EXPECT_EQ(Mdp.GetValeur(), u"Eteé");
  Mdp.DepuisAncienFormat(AncienTampon("Ete\xE9", 15).data(), 15, false);
  EXPECT_EQ(Mdp.GetValeur(), u"ETEÉ");

  Mdp.DepuisAncienFormat(AncienTampon("<<MDP_VIDE>>", 15).data(), 15, true);
  EXPECT_EQ(Mdp.GetValeur(), u"");
  // With another marker in force, the former marker text is read as an ordinary password; its 12
  // characters just fit.
  DefinirMarqueMotDePasseVideAncienFormat(u"************");
  Mdp.DepuisAncienFormat(AncienTampon("<<MDP_VIDE>>", 15).data(), 15, true);
  EXPECT_EQ(Mdp.GetValeur(), u"<<MDP_VIDE>>");
  // Put back because the marker outlives this test and would change what later imports read as
  // empty.
  DefinirMarqueMotDePasseVideAncienFormat(CMarqueMotDePasseVideParDefaut);

  TypeLoginCrypte Login;
  Login.DepuisAncienFormat(AncienTampon(" durand ", 35).data(), 35);
  EXPECT_EQ(Login.GetValeur(), u"DURAND");
  const auto Ancienne = AncienTampon("bernard", 20);
  // The size comes from the string itself, 20 + 1 bytes. The explicit length keeps zero bytes that
  // would otherwise end it early.
  Login.DepuisAncienneChaine(std::string(reinterpret_cast<const char*>(Ancienne.data()), 21));
  EXPECT_EQ(Login.GetValeur(), u"BERNARD");
}

}  // namespace
}  // namespace qv
