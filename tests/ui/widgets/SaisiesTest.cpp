// The integer and time boxes' keystrokes as tables, and the in-place inputs: the range message,
// the placeholder, Escape, the obligatory field left by a click, and the input state after each
// way of ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/Saisies.h"

namespace qv {
namespace {

// Types each character of the keys; the text that results.
QString Taper(QLineEdit& AEdit, const QString& ATouches) {
  for (QChar C : ATouches) QTest::keyClick(&AEdit, C.toLatin1());
  return AEdit.text();
}

TEST(EditEntier, FrappesSelonLesBornes) {
  struct TCas {
    bool Negatif;
    Integer Min, Max;
    const char* Touches;
    const char* Texte;
  };
  for (const TCas& C : {
           // -5 to 10: 11 is no longer than 10; a third digit is refused.
           TCas{true, -5, 10, "11", "11"},
           TCas{true, -5, 10, "110", "11"},
           // A lone minus, then -5; -55 is longer than -5.
           TCas{true, -5, 10, "-", "-"},
           TCas{true, -5, 10, "-5", "-5"},
           TCas{true, -5, 10, "-55", "-5"},
           // A minus only first and once.
           TCas{true, -5, 10, "1-", "1"},
           TCas{true, -5, 10, "--", "-"},
           // Inactive bounds: any length.
           TCas{true, 0, 0, "1234567", "1234567"},
           TCas{true, 0, 0, "-987654", "-987654"},
           // A least bound of 0 or more forbids the minus, asked for or not.
           TCas{true, 0, 10, "-3", "3"},
           TCas{false, -5, 10, "-3", "3"},
           // Letters never.
           TCas{true, 0, 0, "1a2", "12"},
       }) {
    TQVEditEntier E;
    E.DefinirBornes(C.Negatif, C.Min, C.Max);
    E.setText(QString());
    EXPECT_EQ(Taper(E, QString::fromLatin1(C.Touches)), QString::fromLatin1(C.Texte))
        << C.Min << ".." << C.Max << " " << C.Touches;
  }
}

TEST(EditEntier, ValeurTexteEtIndefini) {
  TQVEditEntier E;
  E.DefinirBornes(true, -5, 10);
  int Changements = 0;
  E.OnChange = [&](TQVEditEntier*) { ++Changements; };
  E.setText(QString());
  Taper(E, QStringLiteral("11"));
  EXPECT_EQ(E.Valeur(), 11);
  EXPECT_FALSE(E.ValeurDansBornes());  // typed, but out of range
  EXPECT_EQ(Changements, 2);
  // A text the box would not let through is put back.
  E.setText(QStringLiteral("abc"));
  EXPECT_EQ(E.text(), QStringLiteral("11"));
  E.SetValeur(7);
  EXPECT_EQ(E.text(), QStringLiteral("7"));
  E.AfficherIndefini();
  EXPECT_EQ(E.Valeur(), 0);
  EXPECT_TRUE(E.EstIndefini());
  E.TexteIndefini = QStringLiteral("xXx");
  EXPECT_TRUE(E.EstIndefini());  // whatever the case
  E.VideAutorise = true;
  E.SetValeur(4);
  E.setText(QString());
  EXPECT_EQ(E.Valeur(), 0);
}

TEST(EditHeure, FrappesSelonLHeure) {
  struct TCas {
    const char* Initial;
    int Position;
    char Chiffre;
    const char* Texte;
  };
  for (const TCas& C : {
           // Minutes 30: a 9 at the first hour gives 23:30.
           TCas{"12:30", 0, '9', "23:30"},
           // A 2 before a second digit 5 gives 23.
           TCas{"05:10", 0, '2', "23:10"},
           // A first minute digit 6 is refused.
           TCas{"12:30", 3, '6', "12:30"},
           // Hours past 23 away from the first position: refused.
           TCas{"20:30", 1, '7', "20:30"},
           // Plain digits pass.
           TCas{"12:30", 0, '0', "02:30"},
           TCas{"12:30", 4, '5', "12:35"},
       }) {
    TQVEditHeure E;
    E.SetSeparateur(QLatin1Char(':'));
    E.setText(QString::fromLatin1(C.Initial));
    E.setCursorPosition(C.Position);
    QTest::keyClick(&E, C.Chiffre);
    EXPECT_EQ(E.text(), QString::fromLatin1(C.Texte)) << C.Initial << " at " << C.Position << " " << C.Chiffre;
  }
}

TEST(EditHeure, MasqueEtConversions) {
  TQVEditHeure E;
  E.SetSeparateur(QLatin1Char('h'));
  EXPECT_EQ(E.inputMask(), QStringLiteral("09\\h99"));  // Qt leaves out the default blank
  E.SetHeure((13 * 60 + 5) / 1440.0);
  EXPECT_EQ(E.text(), QStringLiteral("13h05"));
  E.setText(QStringLiteral(" 7h4"));
  EXPECT_DOUBLE_EQ(E.GetHeure(), (7 * 60 + 40) / 1440.0);
  EXPECT_EQ(E.text(), QStringLiteral("07h40"));
}

// A window with a target control and another control to take the focus away.
struct TFenetre {
  QWidget Fenetre;
  QWidget* Cible = new QWidget(&Fenetre);
  QLineEdit* Autre = new QLineEdit(&Fenetre);
  std::vector<String> Messages;
  TAfficheurMessage AncienAfficheur;

  TFenetre() {
    Fenetre.resize(300, 200);
    Cible->setGeometry(0, 0, 300, 100);
    Autre->setGeometry(0, 150, 100, 20);
    Autre->setObjectName(QStringLiteral("autre"));
    Fenetre.show();
    Fenetre.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    // A watchdog: an input that does not end fails the test instead of waiting for ever.
    QTimer::singleShot(3000, &Fenetre, [] {
      if (TerminerSaisieEnCours(true)) ADD_FAILURE() << "the input did not end";
    });
    AncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*,
                                bool, bool) {
      Messages.push_back(ATitre + u": " + AMessage);
      return mrOk;
    };
  }
  ~TFenetre() { AfficheurMessage() = AncienAfficheur; }

  // The actions run on the running field, each in a pass of its own through the input's events.
  void Programmer(std::vector<std::function<void(QWidget*)>> AActions, size_t AIndice = 0) {
    if (AIndice >= AActions.size()) return;
    QTimer::singleShot(AIndice == 0 ? 0 : 5, &Fenetre, [this, A = std::move(AActions), AIndice]() mutable {
      if (QWidget* W = dynamic_cast<QWidget*>(ChampSaisieEnCours())) A[AIndice](W);
      Programmer(std::move(A), AIndice + 1);
    });
  }
};

std::function<void(QWidget*)> Touches(const char* ATexte) {
  return [ATexte](QWidget* W) { QTest::keyClicks(W, QString::fromLatin1(ATexte)); };
}
std::function<void(QWidget*)> Touche(Qt::Key AKey) {
  return [AKey](QWidget* W) { QTest::keyClick(W, AKey); };
}

TEST(SaisieEntier, HorsBornesRefuseeALaValidation) {
  TFenetre F;
  Integer Valeur = 3;
  TypeToucheDeValidation T = tvAucune;
  // 11 typed and validated: the message, the input stays; then -5 and Enter.
  F.Programmer({Touche(Qt::Key_Backspace), Touches("11"), Touche(Qt::Key_Return),
                [](QWidget* W) { QTest::keyClick(W, Qt::Key_Backspace); }, Touches("-5"), Touche(Qt::Key_Return)});
  EXPECT_TRUE(SaisirEntierSimple(F.Cible, QRect(10, 10, 60, 20), true, QString(), false, Valeur, T, nullptr, false,
                                 false, 10, -5));
  EXPECT_EQ(Valeur, -5);
  EXPECT_EQ(T, tvRetour);
  EXPECT_EQ(EtatSaisie(), TypeEtatSaisie(esValidee | esToucheValidation));
  ASSERT_EQ(F.Messages.size(), 1u);
  EXPECT_EQ(F.Messages[0], String(u"Saisie incorrecte: Le nombre saisi doit être compris entre -5 et 10."));
  EXPECT_EQ(ChampSaisieEnCours(), nullptr);
}

TEST(SaisieEntier, EchapHorsBornesEtIndefini) {
  {
    TFenetre F;
    Integer Valeur = 3;
    TypeToucheDeValidation T = tvAucune;
    F.Programmer({Touche(Qt::Key_Backspace), Touches("11"), Touche(Qt::Key_Escape)});
    EXPECT_FALSE(SaisirEntierSimple(F.Cible, QRect(10, 10, 60, 20), true, QString(), false, Valeur, T, nullptr, false,
                                    false, 10, -5));
    EXPECT_EQ(Valeur, 3);
    EXPECT_TRUE(F.Messages.empty());
    EXPECT_TRUE(EtatSaisie() & esAnnulee);
  }
  {
    // The placeholder left as the text cancels.
    TFenetre F;
    Integer Valeur = 3;
    TypeToucheDeValidation T = tvAucune;
    F.Programmer({Touche(Qt::Key_Return)});
    EXPECT_FALSE(SaisirEntierSimple(F.Cible, QRect(10, 10, 60, 20), true, QString(), true, Valeur, T, nullptr, false,
                                    false, 10, -5));
    EXPECT_EQ(EtatSaisie(), TypeEtatSaisie(esAnnulee));
  }
}

TEST(SaisieTexte, EtatSelonLaFin) {
  struct TCas {
    const char* Nom;
    std::function<void(QWidget*)> Fin;
    TypeFonctionToucheValidation Fonction;
    bool Attendu;
    TypeEtatSaisie Etat;
    TypeToucheDeValidation Touche;
  };
  const auto Clic = [](QWidget* W) { QTest::mouseClick(W->window()->findChild<QLineEdit*>(QStringLiteral("autre")), Qt::LeftButton); };
  const TCas Cas[] = {
      {"Entrée", Touche(Qt::Key_Return), nullptr, true, esValidee | esToucheValidation, tvRetour},
      {"Tabulation", Touche(Qt::Key_Tab), nullptr, true, esValidee | esToucheValidation | esSortie, tvAucune},
      {"Échap", Touche(Qt::Key_Escape), nullptr, false, esAnnulee, tvAucune},
      {"sortie", Clic, nullptr, true, esValidee | esToucheValidation | esSortie, tvAucune},
      {"Tabulation acceptée", [](QWidget* W) { QTest::keyClick(W, Qt::Key_Tab); QTest::keyClick(W, Qt::Key_Return); },
       &ValiderSurRetourOuTabulation, true, esValidee | esToucheValidation, tvRetour},
  };
  for (const TCas& C : Cas) {
    TFenetre F;
    QString Texte = QStringLiteral("avant");
    TypeToucheDeValidation T = tvAucune;
    F.Programmer({Touches("X"), C.Fin});
    EXPECT_EQ(SaisirTexte(F.Cible, QRect(10, 10, 100, 20), 0, Texte, T, false, C.Fonction), C.Attendu) << C.Nom;
    EXPECT_EQ(EtatSaisie(), C.Etat) << C.Nom;
    EXPECT_EQ(T, C.Touche) << C.Nom;
    EXPECT_EQ(Texte, C.Attendu ? QStringLiteral("Xavant") : QStringLiteral("avant")) << C.Nom;
  }
}

TEST(SaisieTexte, ObligatoireQuitteeVideEstAnnulee) {
  TFenetre F;
  QString Texte;
  TypeToucheDeValidation T = tvAucune;
  // Enter on the empty obligatory field does nothing; the click elsewhere then cancels.
  F.Programmer({Touche(Qt::Key_Return), [](QWidget* W) {
                  QTest::mouseClick(W->window()->findChild<QLineEdit*>(QStringLiteral("autre")), Qt::LeftButton);
                }});
  EXPECT_FALSE(SaisirTexte(F.Cible, QRect(10, 10, 100, 20), 0, Texte, T, true, nullptr, true));
  EXPECT_EQ(EtatSaisie(), TypeEtatSaisie(esAnnulee));
  EXPECT_FALSE(SaisieEnCours());
}

TEST(SaisieEntier, TabulationEtFacteurDeFin) {
  TFenetre F;
  Integer Valeur = 3;
  TypeToucheDeValidation T = tvAucune;
  F.Programmer({Touches("4"), Touche(Qt::Key_Tab)});
  EXPECT_TRUE(SaisirEntierSimple(F.Cible, QRect(10, 10, 60, 20), false, QString(), false, Valeur, T,
                                 &ValiderSurRetourOuTabulation, false, false, 0, 0));
  EXPECT_EQ(Valeur, 34);
  EXPECT_EQ(T, tvTabulationAvant);
  EXPECT_EQ(EtatSaisie(), TypeEtatSaisie(esValidee | esToucheValidation));
  // Ended from outside: validated on leaving, or cancelled.
  TFenetre G;
  QTimer::singleShot(0, &G.Fenetre, [] { EXPECT_TRUE(TerminerSaisieEnCours(true)); });
  EXPECT_FALSE(SaisirEntierSimple(G.Cible, QRect(10, 10, 60, 20), false, QString(), false, Valeur, T, nullptr, false,
                                  false, 0, 0));
  EXPECT_FALSE(TerminerSaisieEnCours(false));  // none shown any more
}

TEST(SaisieTexte, DansUneCelluleDeLaListeFinieParUnClicDansLaListe) {
  TFenetre F;
  auto* L = new TKrTStringList(F.Cible);
  L->setGeometry(0, 0, 300, 100);
  // The list takes no focus: only its own press ends the input, not the field's loss of focus.
  L->SetTabStop(false);
  L->setFocusPolicy(Qt::NoFocus);
  L->viewport()->setFocusPolicy(Qt::NoFocus);
  L->show();
  QApplication::processEvents();
  QString Texte = QStringLiteral("Durand");
  TypeToucheDeValidation T = tvAucune;
  // The field lies exactly over the cell; a press elsewhere in the list ends it validated.
  F.Programmer({[L](QWidget* W) {
                  EXPECT_EQ(W->geometry(), L->RectangleCellule(2, 1));
                  EXPECT_EQ(W->parentWidget(), L->viewport());
                },
                Touches("X"), [L](QWidget*) { QTest::mousePress(L->viewport(), Qt::LeftButton, {}, QPoint(20, 60)); }});
  EXPECT_TRUE(SaisirTexteDansListe(L, 2, 1, Texte, T));
  EXPECT_EQ(Texte, QStringLiteral("XDurand"));
  EXPECT_EQ(EtatSaisie(), TypeEtatSaisie(esValidee | esToucheValidation | esSortie));
}

}  // namespace
}  // namespace qv
