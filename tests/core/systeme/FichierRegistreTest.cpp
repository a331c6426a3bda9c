/*
 * Exercises the file that stores one registry root, from the public calls down to the exact bytes.
 * The fixture reads and replaces that file behind the registry object's back, and rebuilds valid
 * files by hand, so that a test can damage one thing at a time. Objects opened on the same name
 * share nothing but the file: what one writes, a new one must read back. A damaged file gives
 * ERegistreInvalide for reads and changes alike, whereas a file that does not exist reads as a
 * registry with only its root.
 */
#include "core/systeme/FichierRegistre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class FichierRegistre : public ::testing::Test {
 protected:
  // Must lead to the very file that Octets and Remplacer name by hand, or the tests would damage a
  // file the registry never opens.
  String Nom() const { return TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, D.Texte("config")); }
  std::string Octets() const { return D.Lire("config/HKEY_CURRENT_USER.qvreg"); }
  void Remplacer(const std::string& AOctets) const { D.Ecrire("config/HKEY_CURRENT_USER.qvreg", AOctets); }

  // A file with a correct header around the given body.
  static std::string AvecEntete(const std::string& ACorps) {
    // The header is 16 bytes: the mark, then version, body length and checksum, four bytes each.
    std::string R = "QVRG";
    auto U32 = [&R](uint32_t V) {
      for (int I = 0; I < 4; ++I) R += static_cast<char>(V >> (8 * I));
    };
    U32(1);
    U32(static_cast<uint32_t>(ACorps.size()));
    // The checksum covers the body alone, so a test can alter a header field without computing it
    // again.
    U32(detail::Crc32Registre(reinterpret_cast<const Byte*>(ACorps.data()), ACorps.size()));
    return R + ACorps;
  }
  static std::string U32(uint32_t V) {
    std::string R;
    // Lowest byte first, whatever the machine's own order: 587 (0x24B) gives 4B 02 00 00.
    for (int I = 0; I < 4; ++I) R += static_cast<char>(V >> (8 * I));
    return R;
  }
  // A text is stored as its length in bytes, not characters, followed by its bytes without a final
  // zero.
  static std::string Texte8(const std::string& A) { return U32(static_cast<uint32_t>(A.size())) + A; }

  test::DossierTemporaire D;
};

constexpr char16_t CleServeur[] = u"Software\\Quorvale\\Serveur\\21.0";

TEST_F(FichierRegistre, ValeursDeChaqueTypeSurviventALaReouverture) {
  {
    TFichierRegistre R(Nom());
    // CleServeur is a plain array, so it has to become a String before + can join it to another
    // literal.
    R.EcrireValeur(String(CleServeur) + u"\\Session", u"Base 1", TValeurRegistre::Chaine(u"/bases/élève.vlt"));
    // The delimiters at both ends are ignored: this is the same SMTP key that is read below
    // without them.
    R.EcrireValeur(u"\\Software\\Quorvale\\Serveur\\21.0\\SMTP\\", u"Port", TValeurRegistre::Entier(587));
    R.EcrireValeur(CleServeur, u"Taille", TValeurRegistre::Entier64(0x123456789ABCull));
    R.EcrireValeur(CleServeur, u"Empreinte", TValeurRegistre::Binaire({0, 1, 0xFF}));
    // The empty name is a value like the others, and its type must come back as REG_EXPAND_SZ, not
    // as plain REG_SZ.
    R.EcrireValeur(CleServeur, u"", TValeurRegistre::Chaine(u"défaut", REG_EXPAND_SZ));
  }
  // A second object, opened once the writer is gone, so what it returns can only come from the
  // file.
  const TFichierRegistre R(Nom());
  TValeurRegistre V;
  ASSERT_TRUE(R.LireValeur(u"software\\QUORVALE\\serveur\\21.0\\session", u"BASE 1", V));
  EXPECT_EQ(V.Genre, REG_SZ);
  EXPECT_EQ(V.EnTexte(), u"/bases/élève.vlt");
  Cardinal Port = 0;
  ASSERT_TRUE(R.LireValeur(String(CleServeur) + u"\\SMTP", u"Port", V));
  EXPECT_TRUE(V.EnEntier(Port));
  EXPECT_EQ(Port, 587u);
  uint64_t Taille = 0;
  ASSERT_TRUE(R.LireValeur(CleServeur, u"Taille", V));
  EXPECT_TRUE(V.EnEntier64(Taille));
  EXPECT_EQ(Taille, 0x123456789ABCull);
  // V still holds the 64-bit number, which does not fit in 32 bits: the conversion refuses instead
  // of cutting it.
  EXPECT_FALSE(V.EnEntier(Port));
  ASSERT_TRUE(R.LireValeur(CleServeur, u"Empreinte", V));
  EXPECT_EQ(V, TValeurRegistre::Binaire({0, 1, 0xFF}));
  ASSERT_TRUE(R.LireValeur(CleServeur, u"", V));
  EXPECT_EQ(V, TValeurRegistre::Chaine(u"défaut", REG_EXPAND_SZ));

  // Parents exist; names keep the case of their creation.
  EXPECT_TRUE(R.CleExiste(u"Software"));
  EXPECT_TRUE(R.CleExiste(u""));
  EXPECT_FALSE(R.CleExiste(u"Software\\Autre"));
  // Comparing plain code units would put SMTP first, since "M" comes before "e".
  EXPECT_EQ(R.SousCles(u"software\\quorvale\\serveur\\21.0"), (TStringDynArray{u"Session", u"SMTP"}));
  EXPECT_EQ(R.SousCles(u""), (TStringDynArray{u"Software"}));
  // Listed by name, not in the order of writing, which was Taille, Empreinte, then the empty name.
  EXPECT_EQ(R.NomsValeurs(CleServeur), (TStringDynArray{u"", u"Empreinte", u"Taille"}));
  EXPECT_FALSE(R.LireValeur(CleServeur, u"Absente", V));
  EXPECT_FALSE(R.LireValeur(u"Software\\Absente", u"Taille", V));
}

TEST_F(FichierRegistre, SuppressionsDeValeursEtDeClesImbriquees) {
  TFichierRegistre R(Nom());
  R.EcrireValeur(String(CleServeur) + u"\\Windows\\Imports", u"TFormImport", TValeurRegistre::Chaine(u"0;1;2;3;4"));
  R.EcrireValeur(String(CleServeur) + u"\\Windows", u"TFormPrincipale", TValeurRegistre::Chaine(u"1;0;0;9;9"));
  // Shares its first letters with Windows without being under it, so a deletion that compared bare
  // prefixes would take it too.
  R.EcrireValeur(String(CleServeur) + u"\\Windowsx", u"Voisine", TValeurRegistre::Entier(1));
  R.EcrireValeur(CleServeur, u"Garde", TValeurRegistre::Entier(2));

  EXPECT_TRUE(R.SupprimerValeur(String(CleServeur) + u"\\windows", u"tformprincipale"));
  EXPECT_FALSE(R.SupprimerValeur(String(CleServeur) + u"\\Windows", u"TFormPrincipale"));
  EXPECT_FALSE(R.SupprimerValeur(u"Software\\Absente", u"x"));
  EXPECT_TRUE(R.CleExiste(String(CleServeur) + u"\\Windows"));  // a key outlives its values

  EXPECT_TRUE(R.SupprimerCle(String(CleServeur) + u"\\Windows"));
  EXPECT_FALSE(R.SupprimerCle(String(CleServeur) + u"\\Windows"));
  EXPECT_FALSE(R.SupprimerCle(u""));  // the root stays

  const TFichierRegistre Relu(Nom());
  TValeurRegistre V;
  // Deleting Windows took its subkey along, though Imports held a value.
  EXPECT_FALSE(Relu.CleExiste(String(CleServeur) + u"\\Windows\\Imports"));
  EXPECT_TRUE(Relu.LireValeur(String(CleServeur) + u"\\Windowsx", u"Voisine", V));  // a mere prefix is kept
  EXPECT_TRUE(Relu.LireValeur(CleServeur, u"Garde", V));
}

TEST_F(FichierRegistre, FormatDuFichier) {
  const uint8_t Controle[] = "123456789";
  // The usual check value of CRC-32. The length 9 leaves out the literal's final zero.
  EXPECT_EQ(detail::Crc32Registre(Controle, 9), 0xCBF43926u);

  TFichierRegistre R(Nom());
  // The four bytes differ, so their order shows, and none is zero, which would cut short the
  // literal that ends Corps.
  R.EcrireValeur(u"A", u"n", TValeurRegistre::Entier(0x01020304));
  // Two keys are stored, since the root counts as one with an empty path: the root with no value,
  // then A with one value given as name, type, data length and data.
  const std::string Corps = U32(2) + Texte8("") + U32(0) + Texte8("A") + U32(1) + Texte8("n") + U32(REG_DWORD) +
                            U32(4) + "\x04\x03\x02\x01";
  EXPECT_EQ(Octets(), AvecEntete(Corps));

  // Only the file and its lock are left; both are the owner's alone.
  std::vector<std::string> Noms;
  for (const auto& E : fs::directory_iterator(D.Chemin() / "config")) Noms.push_back(E.path().filename().string());
  // A folder is listed in no guaranteed order.
  std::sort(Noms.begin(), Noms.end());
  EXPECT_EQ(Noms, (std::vector<std::string>{"HKEY_CURRENT_USER.qvreg", "HKEY_CURRENT_USER.qvreg.lock"}));
  struct stat Infos;
  ASSERT_EQ(::stat((D.Chemin() / "config/HKEY_CURRENT_USER.qvreg").c_str(), &Infos), 0);
  EXPECT_EQ(Infos.st_mode & 0777, 0600u);
}

TEST_F(FichierRegistre, FichierTronqueOuAltereRefuseSansEtreEcrase) {
  TFichierRegistre R(Nom());
  R.EcrireValeur(CleServeur, u"Nom", TValeurRegistre::Chaine(u"valeur"));
  R.EcrireValeur(CleServeur, u"Port", TValeurRegistre::Entier(25));
  const std::string Bon = Octets();
  TValeurRegistre V;
  // Starts at 0: an empty file is refused, unlike an absent one. The whole size is left out
  // because that file is valid.
  for (size_t Taille = 0; Taille < Bon.size(); ++Taille) {
    Remplacer(Bon.substr(0, Taille));
    EXPECT_THROW(R.LireValeur(CleServeur, u"Nom", V), ERegistreInvalide) << Taille;
  }
  for (size_t Position = 0; Position < Bon.size(); ++Position) {
    std::string Altere = Bon;
    // Flipping one bit changes the byte whatever its value, and the loop reaches the header as
    // well as the body.
    Altere[Position] = static_cast<char>(Altere[Position] ^ 0x10);
    Remplacer(Altere);
    // R was created before the damage, so it has to look at the file again at each call to notice
    // it.
    EXPECT_THROW(R.CleExiste(CleServeur), ERegistreInvalide) << Position;
    // A change is refused too, and the file stays as it was.
    EXPECT_THROW(R.EcrireValeur(CleServeur, u"Nom", TValeurRegistre::Chaine(u"autre")), ERegistreInvalide);
    EXPECT_EQ(Octets(), Altere);
  }
  try {
    // The file still holds the last altered bytes. The message must name the file at fault.
    R.NomsValeurs(CleServeur);
    FAIL();
  } catch (const ERegistreInvalide& E) {
    EXPECT_NE(E.Message().find(u"HKEY_CURRENT_USER.qvreg"), String::npos);
  }
}

TEST_F(FichierRegistre, CorpsMalFormesRefuses) {
  const std::string Racine = Texte8("") + U32(0);
  // The entry without a remark holds the values n and N in one key, which are the same name when
  // case is ignored.
  const std::string Corps[] = {
      U32(0xFFFFFFFF),                                             // more keys than bytes
      U32(1) + U32(0xFFFFFFF0),                                    // a path longer than the file
      U32(1) + U32(40000) + std::string(40000, 'a') + U32(0),      // a path over its limit
      U32(1) + Texte8("A") + U32(1) + Texte8("n") + U32(REG_DWORD) + U32(0x7FFFFFFF),  // data past the end
      U32(1) + Texte8("A") + U32(1) + Texte8("n") + U32(REG_DWORD) + U32(3) + "abc",   // a DWORD of 3 bytes
      U32(1) + Texte8("A") + U32(1) + Texte8("n") + U32(REG_QWORD) + U32(4) + "abcd",  // a QWORD of 4
      U32(2) + Texte8("A") + U32(0) + Texte8("a") + U32(0),        // the same key twice
      U32(1) + Texte8("A") + U32(2) + Texte8("n") + U32(REG_BINARY) + U32(0) + Texte8("N") + U32(REG_BINARY) + U32(0),
      U32(1) + Texte8("A\\B") + U32(0),                            // a key without its parent
      U32(1) + Texte8("A\\\\B") + U32(0),                          // an empty name
      U32(1) + Texte8("\\A") + U32(0),                             // a leading delimiter
      U32(1) + Racine + "x",                                       // bytes after the last key
      "",                                                          // no key count
  };
  TFichierRegistre R(Nom());
  for (const auto& C : Corps) {
    // Length and checksum are right for each body, so only the checks on the body's own structure
    // can refuse it.
    Remplacer(AvecEntete(C));
    EXPECT_THROW(R.CleExiste(u"A"), ERegistreInvalide) << C.size();
  }
  // Header faults.
  std::string Fichier = AvecEntete(U32(1) + Racine);
  // Shows that the unaltered file is accepted, so the refusals below come from the changed byte
  // alone. The inner parentheses keep the comma from splitting the macro's argument.
  EXPECT_NO_THROW((Remplacer(Fichier), R.CleExiste(u"A")));
  Fichier[0] = 'X';
  Remplacer(Fichier);
  EXPECT_THROW(R.CleExiste(u"A"), ERegistreInvalide);
  Fichier = AvecEntete(U32(1) + Racine);
  Fichier[4] = 2;  // version 2
  Remplacer(Fichier);
  EXPECT_THROW(R.CleExiste(u"A"), ERegistreInvalide);
  // A folder in place of the file.
  fs::remove(D.Chemin() / "config/HKEY_CURRENT_USER.qvreg");
  fs::create_directory(D.Chemin() / "config/HKEY_CURRENT_USER.qvreg");
  EXPECT_THROW(R.CleExiste(u"A"), ERegistreInvalide);
}

TEST_F(FichierRegistre, ChangementsIncorrectsRefuses) {
  TFichierRegistre R(Nom());
  EXPECT_THROW(R.CreerCle(u"A\\\\B"), ERegistre);
  // One name of 256 characters, refused for its length.
  EXPECT_THROW(R.EcrireValeur(String(256, u'x'), u"n", TValeurRegistre::Entier(1)), ERegistre);
  // A DWORD needs exactly 4 bytes of data, and this one has 2.
  EXPECT_THROW(R.EcrireValeur(u"A", u"n", TValeurRegistre{REG_DWORD, {1, 2}}), ERegistre);
  EXPECT_THROW(R.EcrireValeur(u"A", u"n", TValeurRegistre::Binaire(TBytes(REGISTRE_TAILLE_DONNEE_MAX + 1))), ERegistre);
  // The checks come before any writing: four refused changes have not even created the file.
  EXPECT_FALSE(fs::exists(D.Chemin() / "config/HKEY_CURRENT_USER.qvreg"));
  // Reading a registry that was never written: no key but the root.
  EXPECT_FALSE(R.CleExiste(u"Software"));
  EXPECT_TRUE(R.CleExiste(u""));
}

TEST_F(FichierRegistre, EcrituresConcurrentesSansPerte) {
  // Each thread has its own object, so only the file is shared. Reading, changing and writing back
  // must be one locked step, or one thread would write over the other's latest value. An exception
  // leaving this function would end the whole program.
  auto Ecrire = [this](int AFil) {
    TFichierRegistre R(Nom());
    for (int I = 0; I < 10; ++I)
      R.EcrireValeur(u"Software\\Fil" + S(std::to_string(AFil)), S(std::to_string(I)), TValeurRegistre::Entier(I));
  };
  std::thread A(Ecrire, 1), B(Ecrire, 2);
  A.join();
  B.join();
  const TFichierRegistre R(Nom());
  EXPECT_EQ(R.NomsValeurs(u"Software\\Fil1").size(), 10u);
  EXPECT_EQ(R.NomsValeurs(u"Software\\Fil2").size(), 10u);
}

TEST_F(FichierRegistre, EcritureImpossibleSignalee) {
  D.Ecrire("fichier", "x");
  // "fichier" is a regular file, so no folder can be made under it and the write must fail.
  TFichierRegistre R(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, D.Texte("fichier/config")));
  // The first handler fails the test: an impossible write must not be reported as a damaged file.
  try {
    R.EcrireValeur(u"A", u"n", TValeurRegistre::Entier(1));
    FAIL();
  } catch (const ERegistreInvalide&) {
    FAIL();
  } catch (const ERegistre& E) {
    EXPECT_NE(E.Message().find(u"Impossible d'écrire"), String::npos) << StringVersUtf8(E.Message());
  }
}

}  // namespace
}  // namespace qv
