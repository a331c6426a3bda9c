// The box controls: the combo's list width and its operations without signals, the edit menu,
// the date edit's keystrokes, and the numeric edit's bounds and separator.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScrollBar>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "core/base/Format.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {
namespace {

TEST(QVbsSkinComboBox, LargeurDeLaListe) {
  struct TCas {
    int Combo, Texte, DropDown, Nombre, Attendu;
  };
  // The widest item + 20, + 16 for the bar when not every item shows, at most 3 × the combo.
  for (const TCas& C : {TCas{50, 400, 8, 5, 150}, TCas{200, 150, 8, 5, 0}, TCas{170, 150, 8, 5, 0},
                        TCas{169, 150, 8, 5, 170}, TCas{100, 150, 3, 10, 186}, TCas{60, 150, 3, 10, 180}})
    EXPECT_EQ(LargeurListeCombo(C.Combo, C.Texte, 16, C.DropDown, C.Nombre), C.Attendu) << C.Combo << " " << C.Texte;
  // For real: a narrow combo's list three times its width, a wide one's its own.
  QWidget Fenetre;
  auto* Combo = new TQVbsSkinComboBox(&Fenetre);
  Combo->setGeometry(0, 0, 50, 17);
  Combo->addItem(QString(80, u'M'));
  Fenetre.show();
  Combo->showPopup();
  EXPECT_EQ(Combo->view()->window()->width(), 150);
  Combo->hidePopup();
  Combo->setGeometry(0, 0, 400, 17);
  Combo->clear();
  Combo->addItem(QStringLiteral("Court"));
  Combo->showPopup();
  EXPECT_EQ(Combo->view()->window()->width(), 400);
  Combo->hidePopup();
}

TEST(QVbsSkinComboBox, OperationsSansEvenement) {
  TQVbsSkinComboBox Combo;
  QSignalSpy Index(&Combo, &QComboBox::currentIndexChanged), Texte(&Combo, &QComboBox::currentTextChanged);
  Combo.AjouterSansEvenement(QStringLiteral("Lundi"));
  Combo.AjouterSansEvenement(QStringLiteral("Mardi"));
  Combo.SetItemIndexSansEvenement(1);
  EXPECT_EQ(Combo.currentText(), QStringLiteral("Mardi"));
  Combo.ViderSansEvenement();
  EXPECT_EQ(Combo.count(), 0);
  EXPECT_EQ(Index.count(), 0);
  EXPECT_EQ(Texte.count(), 0);
  // The signals come back.
  Combo.addItem(QStringLiteral("Jeudi"));
  EXPECT_EQ(Index.count(), 1);
}

TEST(QVbsSkinEdit, MenuDEditionEtDebutALaSortie) {
  auto Actifs = [](TQVSkinPopupMenu* M) {
    QStringList A;
    for (QAction* X : M->actions())
      if (!X->isSeparator() && X->isEnabled()) A << X->text();
    return A;
  };
  QApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
  TQVbsSkinEdit E;
  TQVSkinPopupMenu* M = E.CreerMenuContextuel();
  QStringList Tous;
  for (QAction* X : M->actions()) Tous << (X->isSeparator() ? QStringLiteral("-") : X->text());
  EXPECT_EQ(Tous, (QStringList{"Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-", "Sélectionner tout"}));
  // Empty: nothing to select.
  EXPECT_EQ(Actifs(M), QStringList{"Coller"});
  E.setText(QStringLiteral("Dupont"));
  E.setSelection(0, 3);
  EXPECT_EQ(Actifs(E.CreerMenuContextuel()),
            (QStringList{"Couper", "Copier", "Coller", "Supprimer", "Sélectionner tout"}));
  E.selectAll();
  EXPECT_FALSE(Actifs(E.CreerMenuContextuel()).contains(QStringLiteral("Sélectionner tout")));
  // Read-only: no cut, paste or delete.
  E.setReadOnly(true);
  E.setSelection(0, 3);
  EXPECT_EQ(Actifs(E.CreerMenuContextuel()), (QStringList{"Copier", "Sélectionner tout"}));
  // The focus leaving: the beginning shows again.
  E.setCursorPosition(6);
  QFocusEvent Sortie(QEvent::FocusOut);
  QApplication::sendEvent(&E, &Sortie);
  EXPECT_EQ(E.cursorPosition(), 0);
}

TEST(QVbsSkinDateEdit, FrappesVerifiees) {
  // dd/mm/yyyy, Sundays and the days before 15 March 2012 forbidden.
  auto Interdite = [](const QDate& D) { return D.dayOfWeek() == 7 || D < QDate(2012, 3, 15); };
  struct TCas {
    const char* Texte;
    bool Attendu;
  };
  for (const TCas& C : {TCas{"3 /  /    ", true}, TCas{"35/  /    ", false}, TCas{"4 /  /    ", false},
                        TCas{"00/  /    ", false}, TCas{"  /1 /    ", true}, TCas{"  /2 /    ", false},
                        TCas{"  /13/    ", false}, TCas{"31/12/    ", true}, TCas{"12/05/20  ", true},
                        TCas{"30/02/2013", false}, TCas{"07/01/2024", false}, TCas{"08/01/2024", true},
                        TCas{"14/03/2012", false}, TCas{"15/03/2012", true}, TCas{"12/05/0000", false},
                        TCas{"ab/12/2012", false}})
    EXPECT_EQ(TexteDateAcceptable(QString::fromUtf8(C.Texte), QStringLiteral("dd/mm/yyyy"), u'/', Interdite), C.Attendu)
        << C.Texte;
  // A two-digit year stops at 99; the fields found by their values in another order.
  EXPECT_TRUE(TexteDateAcceptable(QStringLiteral("12/31/99"), QStringLiteral("mm/dd/yy"), u'/', nullptr));
  EXPECT_FALSE(TexteDateAcceptable(QStringLiteral("31/12/99"), QStringLiteral("mm/dd/yy"), u'/', nullptr));
  // Typed into the edit: 3 then 5 refused; a Sunday refused at its last digit.
  TQVbsSkinDateEdit E;
  E.JoursInterdits = {7};
  int Changements = 0;
  E.OnDateChange = [&](TQVbsSkinDateEdit*) { ++Changements; };
  E.setCursorPosition(0);
  QTest::keyClicks(&E, QStringLiteral("35"));
  EXPECT_EQ(E.displayText(), QStringLiteral("3 /  /    "));
  E.clear();
  E.setCursorPosition(0);
  QTest::keyClicks(&E, QStringLiteral("07012024"));
  EXPECT_EQ(E.displayText(), QStringLiteral("07/01/202 "));
  EXPECT_FALSE(E.Date().isValid());
  QTest::keyClicks(&E, QStringLiteral("5"));
  EXPECT_EQ(E.Date(), QDate(2025, 1, 7));
  EXPECT_EQ(Changements, 1);
  E.SetDateSansEvenement(QDate(2025, 1, 8));
  EXPECT_EQ(E.Date(), QDate(2025, 1, 8));
  EXPECT_EQ(Changements, 1);
  E.SetDate(QDate(2025, 1, 9));
  EXPECT_EQ(Changements, 2);
}

TEST(QVbsSkinNumericEdit, BornesEtSeparateur) {
  ASSERT_EQ(FormatSettings().DecimalSeparator, u',');
  auto Sortir = [](QWidget& W) {
    QFocusEvent Sortie(QEvent::FocusOut);
    QApplication::sendEvent(&W, &Sortie);
  };
  // Equal bounds and no event: nothing converted.
  TQVbsSkinNumericEdit E;
  E.setText(QStringLiteral("12abc"));
  Sortir(E);
  EXPECT_EQ(E.text(), QStringLiteral("12abc"));
  EXPECT_EQ(E.Value(), 0);
  // Bounds 0 to 10: 15 raises the event and comes back to 10.
  E.MaxValue = 10;
  int Corrections = 0;
  E.OnAutoCorrectionMinMax = [&](TQVbsSkinNumericEdit*) { ++Corrections; };
  E.setText(QStringLiteral("15"));
  Sortir(E);
  EXPECT_EQ(Corrections, 1);
  EXPECT_EQ(E.Value(), 10);
  EXPECT_EQ(E.text(), QStringLiteral("10"));
  // A point typed is the format's separator.
  TQVbsSkinNumericEdit F;
  F.ValueType = vtFloat;
  F.MaxValue = 100;
  F.clear();
  QTest::keyClicks(&F, QStringLiteral("2.5"));
  EXPECT_EQ(F.text(), QStringLiteral("2,5"));
  Sortir(F);
  EXPECT_EQ(F.Value(), 2.5);
}

// The window regions under a skin: the combo boxes (the shell ones too) lose one-pixel steps at
// their corners, 2 and 1 wide on the left, 3, 2 and 1 on the right; the edits and the list box a
// corner rounded on a 5 × 5 ellipse. Without a colour set, or without a skin, no region.
TEST(RegionsSkin, SelonLeControleEtLeSkin) {
  TQVbsSkinData Olive;
  Olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQVbsSkinData Vide;
  auto Dedans = [](QWidget& W, int X, int Y) { return W.mask().contains(QPoint(X, Y)); };
  auto Combo = [&](QWidget& W) {
    EXPECT_FALSE(Dedans(W, 0, 0));
    EXPECT_FALSE(Dedans(W, 1, 0));
    EXPECT_TRUE(Dedans(W, 2, 0));
    EXPECT_FALSE(Dedans(W, 0, 1));
    EXPECT_TRUE(Dedans(W, 0, 2));
    EXPECT_FALSE(Dedans(W, 0, 16));
    EXPECT_FALSE(Dedans(W, 97, 0));
    EXPECT_TRUE(Dedans(W, 96, 0));
    EXPECT_FALSE(Dedans(W, 99, 2));
    EXPECT_TRUE(Dedans(W, 99, 3));
    EXPECT_FALSE(Dedans(W, 98, 15));
    EXPECT_TRUE(Dedans(W, 97, 15));
  };
  auto Arrondi = [&](QWidget& W) {
    EXPECT_FALSE(Dedans(W, 0, 0));
    EXPECT_FALSE(Dedans(W, 99, 16));
    EXPECT_TRUE(Dedans(W, 50, 0));
    EXPECT_TRUE(Dedans(W, 0, 8));
    EXPECT_TRUE(Dedans(W, 2, 2));
  };
  struct TCas {
    std::function<TControleSkinnableQt*(QWidget*&)> Creer;
    bool ModeCombo;
  };
  auto De = [](auto* C, QWidget*& W) {
    W = C;
    return static_cast<TControleSkinnableQt*>(C);
  };
  const std::vector<TCas> Cas = {
      {[&](QWidget*& W) { return De(new TQVbsSkinComboBox, W); }, true},
      {[&](QWidget*& W) { return De(new TQVbsSkinShellDriveComboBox, W); }, true},
      {[&](QWidget*& W) { return De(new TQVbsSkinShellComboBox, W); }, true},
      {[&](QWidget*& W) { return De(new TQVbsSkinEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinSpinEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinDateEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinNumericEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinPasswordEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinMaskEdit, W); }, false},
      {[&](QWidget*& W) { return De(new TQVbsSkinListBox, W); }, false},
  };
  for (size_t I = 0; I < Cas.size(); ++I) {
    QWidget* W = nullptr;
    TControleSkinnableQt* C = Cas[I].Creer(W);
    std::unique_ptr<QWidget> Garde(W);
    W->resize(60, 17);
    W->show();
    EXPECT_TRUE(W->mask().isEmpty()) << I;
    C->QVSkinInformations().SetQVSkinData(&Vide);
    EXPECT_TRUE(W->mask().isEmpty()) << I;
    C->QVSkinInformations().SetQVSkinData(&Olive);
    W->resize(100, 17);  // the region follows the size
    SCOPED_TRACE(I);
    if (Cas[I].ModeCombo)
      Combo(*W);
    else
      Arrondi(*W);
    // Without its skin, from the next size on.
    C->QVSkinInformations().SetQVSkinData(nullptr);
    W->resize(90, 17);
    EXPECT_TRUE(W->mask().isEmpty());
  }
}

// The open list of a combo box: white, the skinned vertical bar, rounded while the combo has its
// skin element.
TEST(QVbsSkinComboBox, ListeOuverte) {
  TQVbsSkinData Olive;
  Olive.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQVbsSkinComboBox C;
  for (int I = 0; I < 30; ++I) C.addItem(QStringLiteral("Classe %1").arg(I));
  auto* Liste = dynamic_cast<TQVbsPopupListBox*>(C.view());
  ASSERT_NE(Liste, nullptr);
  EXPECT_NE(dynamic_cast<TQVbsSkinScrollBar*>(Liste->verticalScrollBar()), nullptr);
  EXPECT_EQ(Liste->verticalScrollBar()->orientation(), Qt::Vertical);
  EXPECT_EQ(Liste->palette().color(QPalette::Base), QColor(Qt::white));
  C.resize(120, 17);
  C.show();
  C.showPopup();
  EXPECT_TRUE(Liste->mask().isEmpty());
  C.hidePopup();
  C.QVSkinInformations().SetQVSkinData(&Olive);
  C.showPopup();
  ASSERT_FALSE(Liste->mask().isEmpty());
  EXPECT_FALSE(Liste->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(Liste->mask().contains(QPoint(Liste->width() / 2, Liste->height() / 2)));
  C.hidePopup();
  EXPECT_NE(dynamic_cast<TQVbsSkinScrollBar*>(TQVbsSkinListBox().verticalScrollBar()), nullptr);
}

}  // namespace
}  // namespace qv
