// The initial-password screen: Enter on an empty field cancels, the comparison ignores case, a
// teacher's own login comes first, each refusal holds "Valider" for a delay that doubles from
// one second (on a fake clock), and the fifth closes the screen as cancelled, journalled.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/core/config/JournauxEssai.h"
#include "ui/screens/EcnMotDePasse.h"

namespace qv {
namespace {

// Runs the screen without a user or real waiting: a pilot acts on it, FMaintenant serves as the
// clock, and messages go to a list. Time moves only when a test changes FMaintenant.
class MotDePasse : public ::testing::Test {
 protected:
  void SetUp() override {
    // The call returns the clock it replaces, kept for TearDown. The new one reads this fixture
    // and must not remain installed after it is gone.
    FAncienneHorloge = TFicheMotDePasse::DefinirHorloge([this] { return FMaintenant; });
    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& M, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back(M);
      return mrOk;
    };
  }
  void TearDown() override {
    TFicheModale::DefinirPilote(nullptr);
    TFicheMotDePasse::DefinirHorloge(FAncienneHorloge);
    AfficheurMessage() = FAncienAfficheur;
  }
  // The screen for the person (the school by default), whose teacher-edition password is APasse,
  // driven by APilote.
  bool Demander(const String& APasse, std::function<void(TFicheMotDePasse&)> APilote, Byte AGenre = GP_Etablissement,
                bool ADroit = true) {
    TFicheModale::DefinirPilote([&](TFicheModale& F) { APilote(static_cast<TFicheMotDePasse&>(F)); });
    // Supplies the passwords expected for the person. The login password is always filled in, but
    // AvecConnexion asks for it only when the kind is GP_Professeur. The inner AGenre is the
    // callback's own parameter and hides the outer one.
    return AfficherFicheMotDePasse(MMP_MotDePasseInitial, AGenre, 0, [&](Byte AGenre, Integer) {
      TypeMotsDePasseAttendus A;
      A.MotDePasseDastrel = APasse;
      A.AvecConnexion = AGenre == GP_Professeur;
      A.MotDePasseConnexion = u"prof";
      A.DroitOuvrirBase = ADroit;
      return A;
    });
  }
  static void Taper(TFicheMotDePasse& F, const char* ATexte) {
    // Emptied first because typed keys add to the text. Real key events are sent so that the
    // field's own input handling, such as upper-casing, takes part.
    F.Password->clear();
    QTest::keyClicks(F.Password, QString::fromUtf8(ATexte));
  }

  Int64 FMaintenant = 100000;
  TFicheMotDePasse::THorloge FAncienneHorloge;
  TAfficheurMessage FAncienAfficheur;
  std::vector<String> FMessages;
};

TEST_F(MotDePasse, ChampVideEntreeAnnule) {
  // Shows that the pilot ran; without it, a screen that never opened would also return false and
  // pass.
  bool Vu = false;
  EXPECT_FALSE(Demander(u"secret", [&](TFicheMotDePasse& F) {
    Vu = true;
    EXPECT_EQ(F.Caption(), u"Saisie du mot de passe initial");
    EXPECT_FALSE(F.BtnOk->isEnabled());
    // With nothing typed, Cancel is the default button, which is why Return cancels. The next test
    // shows the default moving to "Valider" once there is text.
    EXPECT_TRUE(F.BtnCancel->Default());
    QTest::keyClick(F.Password, Qt::Key_Return);
    EXPECT_EQ(F.ModalResult(), mrCancel);
  }));
  EXPECT_TRUE(Vu);
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(MotDePasse, SaisieEnMajusculesComparaisonSansCasse) {
  EXPECT_TRUE(Demander(u"secret", [&](TFicheMotDePasse& F) {
    QTest::keyClicks(F.Password, QStringLiteral("SeCrEt"));
    EXPECT_EQ(F.Password->text(), QStringLiteral("SECRET"));
    EXPECT_TRUE(F.BtnOk->isEnabled());
    EXPECT_TRUE(F.BtnOk->Default());
    EXPECT_FALSE(F.BtnCancel->Default());
    QTest::keyClick(F.Password, Qt::Key_Return);
  }));
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(MotDePasse, AuPlusDouzeCaracteres) {
  Demander(u"x", [&](TFicheMotDePasse& F) {
    // Sixteen letters are typed and the first twelve are kept.
    QTest::keyClicks(F.Password, QStringLiteral("abcdefghijklmnop"));
    EXPECT_EQ(F.Password->text(), QStringLiteral("ABCDEFGHIJKL"));
  });
}

TEST_F(MotDePasse, UnProfesseurDonneDAbordSonPropreMotDePasse) {
  EXPECT_FALSE(Demander(
      u"secret",
      [&](TFicheMotDePasse& F) {
    // The school's password alone is not enough: the teacher's login comes first.
    Taper(F, "secret");
    F.BtnOk->DeclencherClic();
    EXPECT_EQ(F.Refus(), 1u);
    // The first refusal holds the button for 1000. The clock has to move and ActualiserDelai has
    // to read it before the second attempt, which is refused as well: neither password alone opens
    // the base.
    FMaintenant += 1000;
    F.ActualiserDelai();
    Taper(F, "prof");
    F.BtnOk->DeclencherClic();
    EXPECT_EQ(F.Refus(), 2u);
  },
      GP_Professeur));
}

TEST_F(MotDePasse, SansLeDroitDOuvrirLaBaseLaReponseEstNon) {
  EXPECT_FALSE(Demander(
      u"secret",
      [&](TFicheMotDePasse& F) {
        Taper(F, "secret");
        F.BtnOk->DeclencherClic();
        // The password is accepted and the screen closes with mrOk. The right to open the base is
        // judged separately, and it turns the answer into false with its own message.
        EXPECT_EQ(F.ModalResult(), mrOk);
      },
      GP_Etablissement, false));
  EXPECT_EQ(FMessages, std::vector<String>{u"Vous n'avez pas les autorisations nécessaires pour ouvrir cette base."});
}

TEST_F(MotDePasse, DelaisDoublesPuisCinquiemeRefusFerme) {
  test::TJournauxEssaiPublies Journaux;
  Int64 Debut = 0;
  EXPECT_FALSE(Demander(u"secret", [&](TFicheMotDePasse& F) {
    // From 100000, the four refusals end their delays at 101000, 103000, 107000 and 115000. Each
    // round starts at the moment the previous delay ended.
    for (Int64 Delai : {1000, 2000, 4000, 8000}) {
      Taper(F, "faux");
      ASSERT_TRUE(F.BtnOk->isEnabled());
      F.BtnOk->DeclencherClic();
      Debut = FMaintenant;
      EXPECT_FALSE(F.BtnOk->isEnabled());
      // Typing again does not lift the delay.
      Taper(F, "encore");
      EXPECT_FALSE(F.BtnOk->isEnabled());
      // Return must not get round the held button: the screen stays open with no result.
      QTest::keyClick(F.Password, Qt::Key_Return);
      EXPECT_EQ(F.ModalResult(), mrNone);
      // Checks both sides of the limit: in the first round the button is still held at 100999 and
      // free at 101000.
      FMaintenant = Debut + Delai - 1;
      F.ActualiserDelai();
      EXPECT_FALSE(F.BtnOk->isEnabled()) << Delai;
      FMaintenant = Debut + Delai;
      F.ActualiserDelai();
      EXPECT_TRUE(F.BtnOk->isEnabled()) << Delai;
    }
    EXPECT_TRUE(Journaux->FEntrees.empty());
    Taper(F, "faux");
    F.BtnOk->DeclencherClic();
    EXPECT_EQ(F.ModalResult(), mrCancel);
  }));
  // Five refusals but four messages: the fifth closes the screen without one and leaves the single
  // journal entry instead.
  EXPECT_EQ(FMessages, std::vector<String>(4, u"Mot de passe incorrect !"));
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  // A search limited to position 0 is a test of the beginning: the entry must start with this
  // category.
  EXPECT_EQ(Journaux->FEntrees[0].rfind(u"Sécurité|", 0), 0u);
}

TEST_F(MotDePasse, UnBonMotDePasseApresUnDelai) {
  EXPECT_TRUE(Demander(u"secret", [&](TFicheMotDePasse& F) {
    // One refusal does not spoil the session: after its delay, the right password still opens the
    // base.
    Taper(F, "faux");
    F.BtnOk->DeclencherClic();
    FMaintenant += 1000;
    F.ActualiserDelai();
    Taper(F, "secret");
    F.BtnOk->DeclencherClic();
  }));
}

}  // namespace
}  // namespace qv
