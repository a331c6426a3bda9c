// The message frame: its height with a short text, the scroll bar past its maximum height and the
// labels wrapped again, the bottom check box at the foot of the minimum height, the entries'
// order and names, and an unchanged width that lays nothing out.
#include <gtest/gtest.h>

#include "ui/widgets/QVSkinCadreNCheckBox.h"

namespace qv {
namespace {

String Lignes(int ANombre) {
  String T;
  for (int I = 0; I < ANombre; ++I) T += u"ligne du message\n";
  return T;
}

TEST(CadreNCheckBox, TexteCourtSeul) {
  TFrameNCheckBox F;
  F.SetTexteMessage(u"Base enregistrée.");
  EXPECT_EQ(F.height(), 118);
  EXPECT_FALSE(F.LabelMessage()->isHidden());
  for (QWidget* W : {static_cast<QWidget*>(F.LabelTitreMessage()), static_cast<QWidget*>(F.LabelTitreQuestion()),
                     static_cast<QWidget*>(F.LabelMessageQuestion()), F.PanelCheckBox(),
                     static_cast<QWidget*>(F.CheckBoxBas()), static_cast<QWidget*>(F.ScrollBar())})
    EXPECT_TRUE(W->isHidden());
}

TEST(CadreNCheckBox, BarreAuDelaDeLaHauteurMaximale) {
  TFrameNCheckBox F;
  F.SetTexteMessage(Lignes(3));
  EXPECT_EQ(F.LabelMessage()->width(), 418 - 30);
  F.SetTexteMessage(Lignes(60));
  ASSERT_FALSE(F.ScrollBar()->isHidden());
  EXPECT_EQ(F.ScrollBar()->x(), 400);
  // Narrowed by the bar's width + 2, and as high as the text wrapped there.
  EXPECT_EQ(F.LabelMessage()->width(), 418 - 30 - F.ScrollBar()->width() - 2);
  EXPECT_EQ(F.LabelMessage()->height(), F.LabelMessage()->heightForWidth(F.LabelMessage()->width()));
  EXPECT_EQ(F.height(), 418);
  EXPECT_EQ(F.ScrollBar()->maximum(), F.PanelMessages()->height() - 418);
  F.SetTexteMessage(Lignes(3));
  EXPECT_TRUE(F.ScrollBar()->isHidden());
  EXPECT_EQ(F.LabelMessage()->width(), 418 - 30);
}

TEST(CadreNCheckBox, CaseDuBasAuPiedDeLaHauteurMinimale) {
  TFrameNCheckBox F;
  F.SetTexteMessage(u"Court.");
  F.SetTexteCheckBoxBas(u"Ne plus afficher ce message");
  ASSERT_FALSE(F.CheckBoxBas()->isHidden());
  EXPECT_EQ(F.CheckBoxBas()->y(), 118 - F.CheckBoxBas()->height() - 4);
  EXPECT_EQ(F.height(), 118);
}

TEST(CadreNCheckBox, EntreesEnTeteEtParTexte) {
  TFrameNCheckBox F;
  F.AjouterCheckBox(u"Élèves", u"eleves", -1, 0, true);
  F.AjouterRadioButton(u"Professeurs", u"", 0, 1, false);
  F.AjouterBouton(u"Détail", u"detail", 99);
  EXPECT_EQ(F.NomEntreeVisible(1), u"Professeurs");
  EXPECT_EQ(F.NomEntreeVisible(2), u"eleves");
  EXPECT_EQ(F.NomEntreeVisible(3), u"detail");
  EXPECT_EQ(F.NomEntreeVisible(4), u"");
  ASSERT_NE(F.EntreeParNom(u"Professeurs"), nullptr);
  EXPECT_LT(F.EntreeParNom(u"Professeurs")->y(), F.EntreeParNom(u"eleves")->y());
  EXPECT_EQ(F.EntreeParNom(u"Professeurs")->x(), 8);
  EXPECT_FALSE(F.PanelCheckBox()->isHidden());
  F.SupprimerCheckBox(u"eleves");
  F.SupprimerRadioButton(u"Professeurs");
  F.SupprimerCheckBox(u"detail");
  EXPECT_EQ(F.EntreeParNom(u"eleves"), nullptr);
  EXPECT_TRUE(F.PanelCheckBox()->isHidden());
}

TEST(CadreNCheckBox, MemeLargeurNeChangeRien) {
  TFrameNCheckBox F;
  F.SetTexteMessage(u"Texte.");
  F.LabelMessage()->move(40, 50);
  F.SetLargeur(418);
  EXPECT_EQ(F.LabelMessage()->pos(), QPoint(40, 50));
  F.SetLargeur(500);
  EXPECT_EQ(F.width(), 500);
  EXPECT_EQ(F.LabelMessage()->y(), 0);  // laid out again (its left is set at creation only)
  EXPECT_EQ(F.LabelMessage()->width(), 470);
}

}  // namespace
}  // namespace qv
