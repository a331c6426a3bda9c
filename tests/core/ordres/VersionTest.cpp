#include <gtest/gtest.h>

#include "core/base/ComparateursValeurs.h"
#include "core/ordres/Initialisation.h"
#include "core/config/IntercepteurAssertion.h"
#include "core/config/OptionsLibrairies.h"
#include "core/objets/Version.h"

namespace qv {
namespace {

TEST(VersionComparaison, OrdreParNumerosUnPrefixeEstInferieur) {
  const struct {
    std::vector<Byte> A, B;
    Integer Attendu;
  } Cas[] = {
      {{21, 0, 0}, {21, 0}, 1},  {{20, 9}, {21}, -1},       {{}, {}, 0},
      {{21, 0, 0, 15}, {21, 0, 0, 15}, 0}, {{20}, {20, 0, 0, 0}, -1}, {{200}, {21, 255}, 1},
  };
  for (const auto& C : Cas) {
    const TypeVersion A = CreerVersion(C.A, u"X"), B = CreerVersion(C.B, u"Autre");
    EXPECT_EQ(ComparerVersions(A, B), C.Attendu);
    EXPECT_EQ(ComparerVersions(B, A), -C.Attendu);
    EXPECT_EQ(VersionsEgales(A, B), C.Attendu == 0);
    EXPECT_EQ(VersionsDifferentes(A, B), C.Attendu != 0);
    EXPECT_EQ(VersionInferieure(A, B), C.Attendu < 0);
    EXPECT_EQ(VersionInferieureOuEgale(A, B), C.Attendu <= 0);
    EXPECT_EQ(VersionSuperieure(A, B), C.Attendu > 0);
    EXPECT_EQ(VersionSuperieureOuEgale(A, B), C.Attendu >= 0);
  }
}

TEST(VersionComparaison, TronquerEtTexte) {
  EXPECT_EQ(TronquerVersion(CreerVersion({21, 0, 0, 15}), 1).Numeros, (std::vector<Byte>{21}));
  EXPECT_EQ(TronquerVersion(CreerVersion({21}), 3).Numeros, (std::vector<Byte>{21, 0, 0}));
  EXPECT_EQ(VersionEnChaine(CreerVersion({21}), u".", 0), u"21");
  EXPECT_EQ(VersionEnChaine(CreerVersion({21, 0, 0, 15}), u".", 0), u"21.0.0.15");
  EXPECT_EQ(VersionEnChaine(CreerVersion({21, 0, 0, 15}), u".", 2), u"0.15");
  EXPECT_EQ(VersionEnChaine(CreerVersion({21, 0}), u".", 2), u"");
}

TEST(VersionComparaison, ProduitsEtActions) {
  EXPECT_EQ(PQV_VELTRAC, 3);
  EXPECT_EQ(PQV_OUTIL, 7);
  EXPECT_TRUE(EstProduitMessage(PQV_KRT) && EstProduitMessage(PQV_ZQ));
  EXPECT_FALSE(EstProduitMessage(PQV_DORVAN) || EstProduitMessage(PQV_BASEUTILISATEUR));
  const TypeProduitsMessage Produits{PQV_KRT, PQV_ZQ};
  EXPECT_EQ(Produits.FOctets[0], 0x14);
  EXPECT_EQ(LibelleActionExclusive(AE_ChangementManuelMode), u"Changement manuel");
  EXPECT_EQ(LibelleActionExclusive(AE_ChangementConnexion), u"Changement de connexion");
}

TEST(ComparateursValeurs, EntiersBooleensOctetsBlocs) {
  Integer R = 7;
  EXPECT_TRUE(ComparerEntiers(-5, 3, R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerEntiersBis(4, 4, R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(ComparerCardinaux(0xFFFFFFFFu, 1u, R));
  EXPECT_EQ(R, 1);
  EXPECT_TRUE(ComparerBooleens(false, true, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerOctets(200, 100, R));
  EXPECT_EQ(R, 1);
  const Byte A[] = {1, 2, 0x80}, B[] = {1, 2, 0x7F};
  EXPECT_TRUE(ComparerBlocs(A, B, 3, R));
  EXPECT_EQ(R, 1);  // unsigned bytes
  EXPECT_FALSE(ComparerBlocs(A, B, 2, R));
  EXPECT_EQ(R, 0);
}

TEST(ComparateursValeurs, TextesReelsEtDates) {
  Integer R = 0;
  EXPECT_FALSE(ComparerTextesSansCasse(u"Élève", u"élève", R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(ComparerTextes(u"Élève", u"élève", R));
  EXPECT_TRUE(ComparerTextesSansCasse(u"école", u"Ecole", R));  // accents count
  EXPECT_TRUE(ComparerTextesSansCasseBis(u"abc", u"ABD", R));
  EXPECT_EQ(R, -1);

  const double NaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(ComparerReels(NaN, 1.0, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerReels(1.0, NaN, R));
  EXPECT_EQ(R, -1);
  EXPECT_FALSE(ComparerReels(2.0, 2.0, R));

  // 45,300 days (2024): 1 ms apart is equal as date-times (tolerance about 3.9 ms), not as reals.
  const TDateTime Jour = 45300.5, UneMs = 1.0 / 86400000.0;
  EXPECT_FALSE(ComparerDatesHeures(Jour, Jour + UneMs, R));
  EXPECT_EQ(R, 0);
  EXPECT_TRUE(ComparerReels(Jour, Jour + UneMs, R));
  EXPECT_TRUE(ComparerDatesHeures(Jour, Jour + 10 * UneMs, R));
  EXPECT_EQ(R, -1);
  EXPECT_TRUE(ComparerDatesHeures(Jour + 10 * UneMs, Jour, R));
  EXPECT_EQ(R, 1);
  EXPECT_FALSE(ComparerDatesHeures(0.0, -0.0, R));  // within the minimal tolerance
}

class IntercepteurAssertionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FOptions = OptionsLibrairiesCourantes;
    FAncienDialogue = DefinirDialogueAssertion([this](const String& T, const String& X, const String& Q) {
      FTitres.push_back(T);
      FTextes.push_back(X);
      FQuestions.push_back(Q);
      return FReponse;
    });
  }
  void TearDown() override {
    RetirerIntercepteurAssertion();
    DefinirDialogueAssertion(std::move(FAncienDialogue));
    OptionsLibrairiesCourantes = FOptions;
  }
  static void Echouer(const char16_t* AMessage) { QV_ASSERT(false, AMessage); }

  TypeOptionsLibrairies FOptions;
  TDialogueAssertion FAncienDialogue;
  std::vector<String> FTitres, FTextes, FQuestions;
  Integer FReponse = 0;
};

TEST_F(IntercepteurAssertionTest, StandardLeveEAssertionFailed) {
  EXPECT_THROW(Echouer(u"Index hors limites"), EAssertionFailed);
  InstallerIntercepteurAssertion();
  OptionsLibrairiesCourantes.assertions.asm_int_3 = cAssertStd;
  try {
    Echouer(u"Index hors limites");
    FAIL();
  } catch (const EAssertionFailed& E) {
    EXPECT_EQ(E.Message().find(u"Index hors limites ("), 0u);
    EXPECT_NE(E.Message().find(u"VersionTest.cpp, ligne "), String::npos);
  }
  // Without a debugger the break does nothing.
  OptionsLibrairiesCourantes.assertions.asm_int_3 = cAssertAsmInt3;
  EXPECT_NO_THROW(Echouer(u"x"));
  RetirerIntercepteurAssertion();
  EXPECT_THROW(Echouer(u"x"), EAssertionFailed);
}

TEST_F(IntercepteurAssertionTest, DialogueEtAssertionIgnoreePourDeBon) {
  InstallerIntercepteurAssertion();
  OptionsLibrairiesCourantes.assertions.asm_int_3 = cAssertDialogue;
  Echouer(u"  ");
  ASSERT_EQ(FTitres.size(), 1u);
  EXPECT_EQ(FTitres[0].find(u"Assertion non valide : VersionTest.cpp (ligne "), 0u);
  EXPECT_EQ(FTextes[0].find(u"(Aucun message)\r\n\r\nVersionTest.cpp (ligne "), 0u);
  EXPECT_EQ(FQuestions[0].find(u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n"), 0u);
  EXPECT_NE(FQuestions[0].find(u"\r\nLigne : "), String::npos);

  Echouer(u"Echec de l'assertion");
  EXPECT_EQ(FTitres.back(), u"Echec de l'assertion");
  Echouer(u"Compteur négatif");
  EXPECT_EQ(FTitres.back(), u"Assertion non valide : Compteur négatif");

  // Ignored for good: never shown again during the run, but shown again after a reinstall.
  FReponse = 2;
  Echouer(u"a");
  const size_t Montres = FTitres.size();
  FReponse = 0;
  Echouer(u"b");
  EXPECT_EQ(FTitres.size(), Montres);
  RetirerIntercepteurAssertion();
  InstallerIntercepteurAssertion();
  Echouer(u"c");
  EXPECT_EQ(FTitres.size(), Montres + 1);
}

}  // namespace
}  // namespace qv
