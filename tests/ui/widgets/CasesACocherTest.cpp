// The own check box and radio button: their state cycles, the radio groups, the automatic size,
// the disabled colours and the keys.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVCheckBox.h"

namespace qv {
namespace {

TEST(CheckBox, CheckedEtCycleDesClics) {
  TQVCheckBox C;
  int Clics = 0;
  C.OnClick = [&](QWidget*) { ++Clics; };
  C.SetState(cbGrayed);
  // Setting the state may itself have run OnClick, so the count restarts here and the checks below
  // see only what SetChecked adds.
  Clics = 0;
  C.SetChecked(true);  // on a grayed box: checked, once
  EXPECT_EQ(C.State(), cbChecked);
  EXPECT_EQ(Clics, 1);
  C.SetChecked(true);  // on a checked box: nothing
  EXPECT_EQ(Clics, 1);
  C.CocherSansNotification(false);
  EXPECT_EQ(Clics, 1);
  EXPECT_EQ(C.State(), cbUnchecked);

  struct TCas {
    bool AllowGrayed;
    std::vector<TCheckBoxState> Suite;
  };
  // Each box starts unchecked. With AllowGrayed the first click gives grayed, then checked, then
  // unchecked, and the fourth shows the cycle starting over; without it the clicks only alternate.
  for (const TCas& Cas : {TCas{true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
                          TCas{false, {cbChecked, cbUnchecked, cbChecked}}}) {
    TQVCheckBox B;
    B.AllowGrayed = Cas.AllowGrayed;
    QSignalSpy Changements(&B, &TQVCustomCBRB::change);
    for (TCheckBoxState Attendu : Cas.Suite) {
      QTest::mouseClick(&B, Qt::LeftButton, {}, QPoint(5, 5));
      EXPECT_EQ(B.State(), Attendu);
    }
    // One change signal per click: 4 for the first case, 3 for the second.
    EXPECT_EQ(Changements.count(), int(Cas.Suite.size()));
  }
}

TEST(RadioButton, GroupesParParent) {
  QWidget Parent, Autre;
  auto Radio = [](QWidget* AParent, Integer AGroupe) {
    auto* R = new TQVRadioButton(AParent);
    R->GroupeIndex = AGroupe;
    return R;
  };
  TQVRadioButton* A = Radio(&Parent, 0);
  TQVRadioButton* B = Radio(&Parent, 0);
  TQVRadioButton* C = Radio(&Parent, 1);
  TQVRadioButton* D = Radio(&Autre, 0);
  int ClicsA = 0;
  A->OnClick = [&](QWidget*) { ++ClicsA; };
  // All three stay checked together, since a group is the pair of parent and GroupeIndex: C
  // differs from A by its index, D by its parent. Only B shares both with A.
  A->SetChecked(true);
  C->SetChecked(true);
  D->SetChecked(true);
  EXPECT_EQ(ClicsA, 1);
  B->Click();
  EXPECT_FALSE(A->Checked());
  EXPECT_EQ(ClicsA, 1);  // only when it becomes checked
  EXPECT_TRUE(B->Checked());
  EXPECT_TRUE(C->Checked());
  EXPECT_TRUE(D->Checked());
  EXPECT_EQ(A->focusPolicy(), Qt::NoFocus);  // the group's unchecked ones leave the tab order
  B->Click();                                // a click never unchecks a radio button
  EXPECT_TRUE(B->Checked());
}

TEST(CheckBox, TailleAutomatique) {
  TQVCheckBox C;
  C.SetCaption(u"Conserver les archives");
  const QFontMetrics M(VersQFont(TPolice{}));
  EXPECT_EQ(C.width(), M.horizontalAdvance(QStringLiteral("Conserver les archives")) + 25);
  EXPECT_GE(C.height(), 15);
  // With a font height of 14 this is max(11, 16) + 4 = 20; the 11 takes over for very small fonts,
  // which gives the minimum of 15.
  EXPECT_EQ(C.height(), std::max(11, M.height() + 2) + 4);
  TQVRadioButton R;
  R.SetCaption(u"Oui");
  EXPECT_EQ(R.width(), M.horizontalAdvance(QStringLiteral("Oui")) + 11 + 12);
}

TEST(CheckBox, CouleursInactives) {
  TQVCheckBox C;
  C.resize(60, 17);
  // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
  C.Color = 0xFFFFFF;
  C.CouleurCadre = 0x0000FF;
  C.CouleurInactive = 0x00FF00;
  C.CouleurCoche = 0xFF0000;
  C.CouleurFondcadre = 0x000000;
  C.SetChecked(true);
  // Top row of the 11 pixel box, centred in a height of font height + 6. A font height of 14 gives
  // (20 - 11) / 2 = 4, rounded down.
  const int Y0 = (QFontMetrics(C.font()).height() + 6 - 11) / 2;
  // Grabs the widget anew on each call, so the checks after setEnabled(false) read the disabled
  // drawing.
  auto Pixel = [&](int X, int Y) { return C.grab().toImage().pixelColor(X, Y); };
  EXPECT_EQ(Pixel(1, Y0), VersQColor(0x0000FF));       // the frame
  EXPECT_EQ(Pixel(2, Y0 + 1), VersQColor(0x000000));   // the inside
  EXPECT_EQ(Pixel(3, Y0 + 2), VersQColor(0xFF0000));   // the mark
  C.setEnabled(false);
  EXPECT_EQ(Pixel(1, Y0), VersQColor(0x00FF00));
  EXPECT_EQ(Pixel(3, Y0 + 2), VersQColor(0x00FF00));
  EXPECT_EQ(Pixel(2, Y0 + 1), VersQColor(0xFFFFFF));   // unfilled: the background shows
}

TEST(CheckBox, EspaceOuEntreeBasculeLaCaseSeulement) {
  for (Qt::Key Touche : {Qt::Key_Space, Qt::Key_Return}) {
    // A new window for each key, so both buttons start unchecked; it deletes them at the end of
    // the turn.
    QWidget Fenetre;
    auto* C = new TQVCheckBox(&Fenetre);
    auto* R = new TQVRadioButton(&Fenetre);
    Fenetre.show();
    Fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    C->setFocus();
    QTest::keyClick(C, Touche);
    EXPECT_TRUE(C->Checked());
    R->setFocus();
    QTest::keyClick(R, Touche);
    EXPECT_FALSE(R->Checked());
  }
}

}  // namespace
}  // namespace qv
