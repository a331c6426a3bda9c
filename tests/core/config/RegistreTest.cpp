/*
 * Exercises registry storage kept in files under a temporary configuration folder, then the
 * application key built on top of it. The first fixture redirects the configuration folder, so the
 * raw registry object reads and writes .qvreg files there; the second initialises an application
 * registry before its tests and finalises it afterwards. Its tests go through that shared state to
 * check the numbered list of databases, the default file name and the window placements. A small
 * fake window, whose geometry the tests set and read directly, takes the place of real ones.
 */
#include "core/config/Registre.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "core/systeme/FichierRegistre.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// TRegistre

class ObjRegistre : public ::testing::Test {
 protected:
  // Must be declared before Config, whose initialiser calls D.Chemin(): members are built in
  // declaration order and destroyed in reverse.
  test::DossierTemporaire D;
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
};

TEST_F(ObjRegistre, EcrireEtLireSousChaqueRacine) {
  TRegistre R;
  EXPECT_FALSE(R.WasError());
  EXPECT_EQ(R.ErrorMessage(), u"");
  R.EcrireUserClef(u"Software\\Quorvale\\SMTP", u"Serveur", u"smtp.exemple.fr");
  EXPECT_FALSE(R.WasError());
  R.EcrireClef(u"Software\\Quorvale\\MenuInterne", u"Autorise", u"1");
  EXPECT_FALSE(R.WasError());
  EXPECT_EQ(TRegistre().LireUserClef(u"Software\\Quorvale\\SMTP", u"Serveur"), u"smtp.exemple.fr");
  EXPECT_EQ(R.LireClef(u"Software\\Quorvale\\MenuInterne", u"Autorise"), u"1");
  // The roots are separate.
  EXPECT_EQ(R.LireClef(u"Software\\Quorvale\\SMTP", u"Serveur"), u"");
  // A missing value reads as empty text, just like a value stored empty, so WasError() is what
  // tells the two apart.
  EXPECT_TRUE(R.WasError());
  EXPECT_TRUE(fs::exists(D.Chemin() / "config/HKEY_LOCAL_MACHINE.qvreg"));
  EXPECT_TRUE(fs::exists(D.Chemin() / "config/HKEY_CURRENT_USER.qvreg"));
}

TEST_F(ObjRegistre, EchecsSignalesParLeDrapeauEtLeMessage) {
  TRegistre R;
  R.EcrireUserClef(u"Software\\Quorvale", u"Present", u"x");
  // The two messages show how far the lookup got: here the path opens and the name is missing,
  // while below the path itself can't be opened.
  EXPECT_EQ(R.LireUserClef(u"Software\\Quorvale", u"Absent"), u"");
  EXPECT_TRUE(R.WasError());
  EXPECT_EQ(R.ErrorMessage(), u"Key \"Absent\" not found in path \"Software\\Quorvale\"");
  EXPECT_EQ(R.LireUserClef(u"Software\\Autre", u"Present"), u"");
  EXPECT_EQ(R.ErrorMessage(), u"OpenKey failed for path \"Software\\Autre\"");
  // A success clears the flag and keeps the last message.
  EXPECT_EQ(R.LireUserClef(u"Software\\Quorvale", u"Present"), u"x");
  EXPECT_FALSE(R.WasError());
  EXPECT_EQ(R.ErrorMessage(), u"OpenKey failed for path \"Software\\Autre\"");
  // The literal holds two backslashes in a row, hence an empty key name between them, which
  // creation refuses.
  R.EcrireUserClef(u"Software\\\\Vide", u"n", u"v");
  EXPECT_TRUE(R.WasError());
  EXPECT_TRUE(R.ErrorMessage().starts_with(u"CreateKey failed for path \"Software\\\\Vide\""));
  // Whatever the stored type, the value is read as text up to its first NUL.
  TFichierRegistre(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, R.Dossier()))
      .EcrireValeur(u"Software\\Quorvale", u"Binaire", TValeurRegistre::Binaire({'o', 0, 'k', 0, 0, 0, 'x', 0}));
  // Read as little-endian UTF-16, the bytes give o, k, a NUL and x, so x is dropped.
  EXPECT_EQ(R.LireUserClef(u"Software\\Quorvale", u"Binaire"), u"ok");
}

TEST_F(ObjRegistre, FichierMalFormeSignaleSansEtreEcrase) {
  TRegistre R;
  R.EcrireUserClef(u"Software\\Quorvale", u"Nom", u"valeur");
  const fs::path Fichier = D.Chemin() / "config/HKEY_CURRENT_USER.qvreg";
  fs::resize_file(Fichier, fs::file_size(Fichier) - 1);
  const std::string Tronque = D.Lire("config/HKEY_CURRENT_USER.qvreg");

  EXPECT_EQ(R.LireUserClef(u"Software\\Quorvale", u"Nom"), u"");
  EXPECT_TRUE(R.WasError());
  EXPECT_TRUE(R.ErrorMessage().starts_with(u"OpenKey failed for path \"Software\\Quorvale\" - ")) << StringVersUtf8(R.ErrorMessage());
  EXPECT_NE(R.ErrorMessage().find(u"invalide"), String::npos);
  // Writing fails as well: starting from an empty registry instead would, on saving, wipe whatever
  // the damaged file still holds.
  R.EcrireUserClef(u"Software\\Quorvale", u"Nom", u"autre");
  EXPECT_TRUE(R.WasError());
  EXPECT_TRUE(R.ErrorMessage().starts_with(u"CreateKey failed for path \"Software\\Quorvale\""));
  EXPECT_EQ(D.Lire("config/HKEY_CURRENT_USER.qvreg"), Tronque);
}

// ---------------------------------------------------------------------------------------------
// The application key

class Registre : public ObjRegistre {
 protected:
  void SetUp() override { InitialiserRegistre(TypeVersion{{21, 3, 1}, u"Serveur"}, 20); }
  // Tests that finalise the registry themselves cause a second call here, which therefore has to
  // be harmless.
  void TearDown() override { FinaliserRegistre(); }
  static String Session() { return CleApplication() + u"Session"; }
  static void RemplirListe(Integer ANombre) {
    for (Integer I = 1; I <= ANombre; ++I)
      EcrireValeurSession(u"Base " + S(std::to_string(I)), u"/b/" + S(std::to_string(I)) + u".vlt");
  }
  // Reads all the slots, empty ones included, so a comparison also catches stray entries. Registry
  // numbering starts at 1, so element 0 is "Base 1".
  static TStringDynArray Liste() {
    TStringDynArray R;
    for (Integer I = 1; I <= NOMBRE_BASES_LISTE; ++I) R.push_back(LireBaseMemorisee(I));
    return R;
  }
};

TEST_F(Registre, CleEtNombreDeBasesALInitialisation) {
  // The first two version numbers form the key: 21.3.1 gives 21.3, and {21} gives 21.0. It ends
  // with a backslash, ready for a sub-key name.
  EXPECT_EQ(CleApplication(), u"Software\\Quorvale\\Serveur\\21.3\\");
  EXPECT_EQ(NombreBasesMemorisees(), 10);  // absent: half the default, written back
  EXPECT_EQ(LireValeurSession(u"NombreBasesMemorisees"), u"10");
  EcrireValeurSession(u"NombreBasesMemorisees", u"7");
  InitialiserRegistre(TypeVersion{{21}, u"Serveur"}, 20);
  EXPECT_EQ(CleApplication(), u"Software\\Quorvale\\Serveur\\21.0\\");
  EXPECT_EQ(NombreBasesMemorisees(), 10);  // another key: 21.0
  InitialiserRegistre(TypeVersion{{21, 3}, u"Serveur"}, 20);
  EXPECT_EQ(NombreBasesMemorisees(), 7);
  // A count that is present but not numeric isn't replaced by the default: the conversion error
  // reaches the caller.
  EcrireValeurSession(u"NombreBasesMemorisees", u"sept");
  EXPECT_THROW(InitialiserRegistre(TypeVersion{{21, 3}, u"Serveur"}, 20), EConvertError);
  FinaliserRegistre();
  EXPECT_EQ(RegistreApplication(), nullptr);
  EXPECT_EQ(CleApplication(), u"");
  EXPECT_EQ(LireValeurSession(u"NombreBasesMemorisees"), u"");
  const String Repertoire = RepertoireApplication();
  EXPECT_TRUE(Repertoire.ends_with(u"/"));
  EXPECT_TRUE(fs::exists(StringVersUtf8(Repertoire) + "core_config_tests"));
}

TEST_F(Registre, MemoriserUnNomDejaPresentLeRemonte) {
  RemplirListe(5);
  // The comparison ignores case, so this matches slot 3. Entries 1 and 2 shift down to fill it, 4
  // and 5 stay put, and the new spelling replaces the old one.
  MemoriserBase(u"/B/3.VLT");
  EXPECT_EQ(Liste(), (TStringDynArray{u"/B/3.VLT", u"/b/1.vlt", u"/b/2.vlt", u"/b/4.vlt", u"/b/5.vlt", u"", u"", u"",
                                      u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}));
  MemoriserBase(u"/B/3.VLT");  // already first: nothing moves
  EXPECT_EQ(LireBaseMemorisee(1), u"/B/3.VLT");
  EXPECT_EQ(LireBaseMemorisee(2), u"/b/1.vlt");
}

TEST_F(Registre, MemoriserDansUneListePleineOublieLaVingtieme) {
  RemplirListe(20);
  MemoriserBase(u"/b/neuve.vlt");
  const TStringDynArray L = Liste();
  EXPECT_EQ(L[0], u"/b/neuve.vlt");
  // Slot I + 1 now holds the former entry I, so L[19] is /b/19.vlt and /b/20.vlt has fallen off
  // the end.
  for (Integer I = 1; I < 20; ++I) EXPECT_EQ(L[I], u"/b/" + S(std::to_string(I)) + u".vlt");
  // A hole stops the shift.
  EcrireValeurSession(u"Base 3", u"");
  // Slots 1 to 4 held neuve, 1, 2 and 3 before slot 3 was emptied. Now neuve moves to 2, 1 fills
  // the hole at 3, and 3 stays in slot 4.
  MemoriserBase(u"/b/autre.vlt");
  EXPECT_EQ(LireBaseMemorisee(3), u"/b/1.vlt");
  EXPECT_EQ(LireBaseMemorisee(4), u"/b/3.vlt");
}

TEST_F(Registre, NomBaseParDefaut) {
  // No "Base 1": a mask in the program's folder.
  EXPECT_EQ(NomBaseParDefaut(u"vlt", u"Ecole", false), RepertoireApplication() + u"Ecole*.vlt");
  EXPECT_EQ(NomBaseParDefaut(u".vlt", u"", true), u"");
  D.Ecrire("bases/ecole.vlt", "x");
  D.Ecrire("bases/ancienne.krt", "x");
  const String Bases = D.Texte("bases") + u"/";
  struct Cas {
    // Base1 is stored as "Base 1"; Attendu is the answer when a mask is allowed, AttenduVide when
    // the last argument asks for empty text instead.
    String Base1, Attendu, AttenduVide;
  } Cas_[] = {
      {Bases + u"ecole.vlt", Bases + u"ecole.vlt", Bases + u"ecole.vlt"},
      {Bases + u"ECOLE.VLT", Bases + u"ECOLE.VLT", Bases + u"ECOLE.VLT"},  // the extension matches
      {Bases + u"ancienne.krt", Bases + u"ancienne.krt", Bases + u"ancienne.krt"},  // exists
      {Bases + u"partie.krt", Bases + u"*.vlt", u""},
      {Bases + u"partie.vlt", Bases + u"partie.vlt", Bases + u"partie.vlt"},
      {D.Texte("absent") + u"/ecole.vlt", u"*.vlt", u""},
  };
  // A stored name is kept if its folder exists and either its extension matches or the file
  // exists, so partie.vlt passes without a file. Otherwise the folder is put before the mask if it
  // exists. Passing .vlt, then VLT, shows that neither the dot nor the case matters.
  for (const auto& C : Cas_) {
    EcrireValeurSession(u"Base 1", C.Base1);
    EXPECT_EQ(NomBaseParDefaut(u".vlt", u"", false), C.Attendu) << StringVersUtf8(C.Base1);
    EXPECT_EQ(NomBaseParDefaut(u"VLT", u"", true), C.AttenduVide) << StringVersUtf8(C.Base1);
  }
}

// ---------------------------------------------------------------------------------------------
// Window placement

class TFenetreTest : public TFenetrePlacable {
 public:
  String NomClasse() const override { return u"TFormTest"; }
  bool LirePlacement(TPlacementFenetre& A) const override {
    A = FPlacement;
    return FRepond;
  }
  // The counter lets a test tell a restored placement from a mere move.
  void AppliquerPlacement(const TPlacementFenetre& A) override {
    FPlacement = A;
    FLimites = A.Normale;
    ++FRestaurations;
  }
  TRectangleFenetre Limites() const override { return FLimites; }
  void Deplacer(Integer ALeft, Integer ATop) override {
    FLimites = {ALeft, ATop, ALeft + FLimites.Largeur(), ATop + FLimites.Hauteur()};
  }
  TRectangleFenetre Bureau() const override { return FBureau; }
  TRectangleFenetre EcranPrincipal() const override { return FEcran; }
  const TFenetrePlacable* FenetrePrincipale() const override { return FPrincipale; }
  const TFenetrePlacable* Proprietaire() const override { return FProprietaire; }

  TPlacementFenetre FPlacement;
  bool FRepond = true;
  TRectangleFenetre FLimites{0, 0, 400, 300};
  TRectangleFenetre FBureau{-1280, 0, 1920, 1080};  // a second screen on the left
  TRectangleFenetre FEcran{0, 0, 1920, 1080};
  const TFenetrePlacable* FPrincipale = nullptr;
  const TFenetrePlacable* FProprietaire = nullptr;
  int FRestaurations = 0;
};

TEST_F(Registre, PlacementSauveEtRestaure) {
  TFenetreTest F;
  F.FPlacement = {false, {-100, 20, 300, 320}};  // left, top, right, bottom
  SauverPlacementFenetre(F, {u"Imports"}, u"_1");
  // The stored order is maximised flag, top, left, bottom, right, unlike the structure's left,
  // top, right, bottom.
  EXPECT_EQ(RegistreApplication()->LireUserClef(CleApplication() + u"Windows\\Imports", u"TFormTest_1"),
            u"0;20;-100;320;300");
  TFenetreTest G;
  EXPECT_TRUE(RestaurerPlacementFenetre(G, poScreenCenter, {u"Imports"}, u"_1"));
  EXPECT_EQ(G.FPlacement, F.FPlacement);
  EXPECT_FALSE(RestaurerPlacementFenetre(G, poDesigned, {}, u"_1"));  // another key

  F.FRepond = false;  // the system gives no placement: nothing written
  F.FPlacement = {true, {1, 1, 2, 2}};
  SauverPlacementFenetre(F, {u"Imports"}, u"_1");
  EXPECT_EQ(RegistreApplication()->LireUserClef(CleApplication() + u"Windows\\Imports", u"TFormTest_1"),
            u"0;20;-100;320;300");
}

TEST_F(Registre, RectangleHorsDuBureauRestaureSeulementSiMaximise) {
  const String Cle = CleApplication() + u"Windows";
  TFenetreTest F;
  // Bottom 1200 and right 2100 overrun a desktop that ends at 1080 and 1920, so a normal window
  // falls back to the default position: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
  RegistreApplication()->EcrireUserClef(Cle, u"TFormTest", u"0;900;1700;1200;2100");  // past the right and bottom
  EXPECT_FALSE(RestaurerPlacementFenetre(F, poScreenCenter, {}, u""));
  EXPECT_EQ(F.FRestaurations, 0);
  EXPECT_EQ(F.Limites(), (TRectangleFenetre{760, 390, 1160, 690}));  // centred on the primary screen
  RegistreApplication()->EcrireUserClef(Cle, u"TFormTest", u"1;900;1700;1200;2100");
  EXPECT_TRUE(RestaurerPlacementFenetre(F, poScreenCenter, {}, u""));
  EXPECT_EQ(F.FPlacement, (TPlacementFenetre{true, {1700, 900, 2100, 1200}}));
  // Too few fields, too many, a non-numeric one and an empty one: each makes the whole text
  // unusable, and the default position applies.
  for (const String Mauvais : {u"0;1;2;3", u"0;1;2;3;4;5", u"0;1;x;3;4", u"0;1;;3;4"}) {
    RegistreApplication()->EcrireUserClef(Cle, u"TFormTest", Mauvais);
    EXPECT_FALSE(RestaurerPlacementFenetre(F, poDefault, {}, u"")) << StringVersUtf8(Mauvais);
    EXPECT_EQ(F.Limites().Left, 0);
  }
}

TEST_F(Registre, PositionsParDefaut) {
  TFenetreTest Principale;
  // 800 wide and 601 high: centring a 400 by 300 window gives -1200 + 400 / 2 = -1000 and 100 +
  // 301 / 2 = 250 in integer division.
  Principale.FLimites = {-1200, 100, -400, 701};
  TFenetreTest Proprietaire;
  Proprietaire.FLimites = {100, 100, 501, 401};
  // Missing windows fall back in turn: without an owner the main window is used, and without a
  // main window the primary screen.
  struct Cas {
    Integer Code;
    const TFenetrePlacable* Principale;
    const TFenetrePlacable* Proprietaire;
    Integer Left, Top;
  } Cas_[] = {
      {poDefaultPosOnly, nullptr, nullptr, 0, 0},
      {poScreenCenter, nullptr, nullptr, 760, 390},
      {poDesktopCenter, nullptr, nullptr, 1400, 390},  // the desktop's size, not its origin
      {poMainFormCenter, &Principale, nullptr, -1000, 250},
      {poMainFormCenter, nullptr, nullptr, 760, 390},
      {poOwnerFormCenter, &Principale, &Proprietaire, 100, 100},  // (401 - 400) / 2 truncated
      {poOwnerFormCenter, &Principale, nullptr, -1000, 250},
  };
  for (const auto& C : Cas_) {
    TFenetreTest F;
    F.FLimites = {5, 5, 405, 305};
    F.FPrincipale = C.Principale;
    F.FProprietaire = C.Proprietaire;
    EXPECT_FALSE(RestaurerPlacementFenetre(F, C.Code, {}, u"absente"));
    EXPECT_EQ(F.Limites(), (TRectangleFenetre{C.Left, C.Top, C.Left + 400, C.Top + 300})) << C.Code;
  }
  // Raised to the desktop's top left.
  TFenetreTest Grande;
  Grande.FLimites = {0, 0, 4000, 2000};
  EXPECT_FALSE(RestaurerPlacementFenetre(Grande, poScreenCenter, {}, u"absente"));
  // (1920 - 4000) / 2 = -1040 is still inside a desktop that starts at -1280, so it stands; (1080
  // - 2000) / 2 = -460 lies above it and is raised to 0.
  EXPECT_EQ(Grande.Limites().Left, -1040);
  EXPECT_EQ(Grande.Limites().Top, 0);
  // Nothing before the registry is initialised.
  FinaliserRegistre();
  TFenetreTest F;
  F.FLimites = {5, 5, 405, 305};
  // Without a registry even the default position isn't applied: the window stays where it was.
  EXPECT_FALSE(RestaurerPlacementFenetre(F, poScreenCenter, {}, u""));
  EXPECT_EQ(F.Limites().Left, 5);
}

}  // namespace
}  // namespace qv
