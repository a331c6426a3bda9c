// The windowed program's assertion dialog: its captions and buttons, the ignored assertions, the
// box shown when no debugger is attached, and the threads that keep running while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "core/config/IntercepteurAssertion.h"
#include "core/config/OptionsLibrairies.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DialogueAssertionQt.h"

namespace qv {
namespace {

struct TBoiteVue {
  QString Titre, Texte;
  QStringList Boutons;
};

// Answers the boxes in turn: each step notes the box up, then clicks the button of that text.
class TRepondeur {
 public:
  explicit TRepondeur(std::vector<QString> AClics, std::function<void()> APendant = {})
      : FClics(std::move(AClics)), FPendant(std::move(APendant)) {
    Armer();
  }
  std::vector<TBoiteVue> Vues;

 private:
  void Armer() {
    QTimer::singleShot(10, [this] {
      QMessageBox* Boite = nullptr;
      for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* B = qobject_cast<QMessageBox*>(W); B && B->isVisible()) Boite = B;
      if (!Boite) {
        Armer();
        return;
      }
      TBoiteVue V{Boite->windowTitle(), Boite->text(), {}};
      for (QAbstractButton* B : Boite->buttons()) V.Boutons << B->text();
      V.Boutons.sort();  // in the style's order otherwise
      Vues.push_back(V);
      if (FPendant) FPendant();
      const QString Clic = FClics.at(FEtape++);
      for (QAbstractButton* B : Boite->buttons())
        if (B->text() == Clic) B->click();
      if (FEtape < FClics.size()) Armer();
    });
  }
  std::vector<QString> FClics;
  size_t FEtape = 0;
  std::function<void()> FPendant;
};

class DialogueAssertionQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FOptions = OptionsLibrairiesCourantes;
    InstallerDialogueAssertionQt();
    InstallerIntercepteurAssertion();
    OptionsLibrairiesCourantes.assertions.asm_int_3 = cAssertDialogue;
  }
  void TearDown() override {
    RetirerIntercepteurAssertion();
    DefinirDialogueAssertion(nullptr);
    OptionsLibrairiesCourantes = FOptions;
  }
  static void Echouer(const char16_t* AMessage) { QV_ASSERT(false, AMessage); }
  static void EchouerAilleurs() { QV_ASSERT(false, u"autre"); }
  TypeOptionsLibrairies FOptions;
};

TEST_F(DialogueAssertionQtTest, CaptionsEtBoutonsNommes) {
  struct TCas {
    const char16_t* Message;
    QString TitreDebut, TexteDebut;
  };
  const TCas Cas[] = {
      {u"   ", "Assertion non valide : DialogueAssertionTest.cpp (ligne ", "(Aucun message)\r\n\r\nDialogueAssertionTest.cpp (ligne "},
      {u"Compteur négatif", "Assertion non valide : Compteur négatif", "Compteur négatif\r\n\r\nDialogueAssertionTest.cpp"},
      {u"Echec de l'assertion", "Echec de l'assertion", "Echec de l'assertion\r\n\r\n"},
  };
  for (const TCas& C : Cas) {
    TRepondeur R({"Continuer"});
    Echouer(C.Message);
    ASSERT_EQ(R.Vues.size(), 1u);
    EXPECT_TRUE(R.Vues[0].Titre.startsWith(C.TitreDebut)) << R.Vues[0].Titre.toStdString();
    EXPECT_TRUE(R.Vues[0].Texte.startsWith(C.TexteDebut)) << R.Vues[0].Texte.toStdString();
    EXPECT_EQ(R.Vues[0].Boutons, QStringList({"Arrêter (INT3)", "Continuer", "Tjs ignorer"}));
  }
}

TEST_F(DialogueAssertionQtTest, IgnorerConfirmeSeulementApresOui) {
  {
    // "Non" in the confirmation comes back to the assertion box; "Oui" ignores it.
    TRepondeur R({"Tjs ignorer", "Non", "Tjs ignorer", "Oui"});
    Echouer(u"a");
    ASSERT_EQ(R.Vues.size(), 4u);
    EXPECT_EQ(R.Vues[1].Titre, "Confirmation");
    EXPECT_TRUE(R.Vues[1].Texte.startsWith("Etes vous certains de vouloir désactiver cette assertion ?"));
    EXPECT_TRUE(R.Vues[1].Texte.endsWith("(Cliquez sur \"Non\" pour revenir à l'écran précédent)"));
    EXPECT_EQ(R.Vues[1].Boutons, QStringList({"Non", "Oui"}));
    EXPECT_EQ(R.Vues[2].Boutons, R.Vues[0].Boutons);
  }
  Echouer(u"b");  // the same assertion: no box (an unanswered box would hang here)
  TRepondeur R({"Continuer"});
  EchouerAilleurs();  // another one still asks
  EXPECT_EQ(R.Vues.size(), 1u);
}

TEST_F(DialogueAssertionQtTest, ArreterSansDebogueur) {
  ASSERT_FALSE(DebogueurPresent());
  TRepondeur R({"Arrêter (INT3)", "OK", "Continuer"});
  Echouer(u"x");
  ASSERT_EQ(R.Vues.size(), 3u);
  EXPECT_EQ(R.Vues[1].Titre, "Opération impossible");
  const QString Attendu = "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n" +
                          QFileInfo(QCoreApplication::applicationFilePath()).fileName() + " (" +
                          QString::number(QCoreApplication::applicationPid()) + ")";
  EXPECT_EQ(R.Vues[1].Texte, Attendu);
  EXPECT_TRUE(R.Vues[2].Titre.startsWith("Assertion non valide : x"));
}

TEST_F(DialogueAssertionQtTest, LesAutresThreadsContinuentEtNAffichentRien) {
  std::atomic<bool> Fin{false};
  std::atomic<long> Compteur{0};
  std::thread Travail([&] {
    while (!Fin) {
      ++Compteur;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  long Avant = 0, Apres = 0;
  TRepondeur R({"Continuer"}, [&] {
    Avant = Compteur;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Apres = Compteur;
  });
  Echouer(u"pendant");
  EXPECT_GT(Apres, Avant);  // the job went on while the box was up
  // Failing on that other thread: no box, the debugger's path (nothing without one).
  std::atomic<bool> Fait{false};
  std::thread Autre([&] {
    Echouer(u"ailleurs");
    Fait = true;
  });
  Autre.join();
  EXPECT_TRUE(Fait);
  Fin = true;
  Travail.join();
}

}  // namespace
}  // namespace qv
