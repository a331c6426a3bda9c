// The wait window's window: its size against the message wrapped at 316 pixels, never under
// 400 × 80 of client area, and a new line shown inside the current size until the next text.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/widgets/QVFichePatience.h"

namespace qv {
namespace {

// The client height the window takes: the last row, the column (message, then each line shown
// with 4 pixels), 4 more, at least 80; the width 400 at least, else column + that height + 4.
int HauteurAttendue(TQVCustomPatienceSkinnable& F) {
  int Colonne = F.LabelMessage()->height();
  for (QWidget* W : {static_cast<QWidget*>(F.LabelInfo()), static_cast<QWidget*>(F.Jauge()), static_cast<QWidget*>(F.Barre())})
    if (!W->isHidden()) Colonne += W->height() + 4;
  return F.LabelPatienter()->height() + Colonne + 4;
}

TEST(FichePatience, TailleSelonLeMessage) {
  TQVCustomPatienceSkinnable F(u"Traitement en cours ...", {}, nullptr);
  EXPECT_EQ(F.ClientWidth(), 400);
  EXPECT_EQ(F.ClientHeight(), 80);
  EXPECT_EQ(F.LabelMessage()->width(), 316);
  const int UneLigne = F.LabelMessage()->height();
  String Long;
  for (int I = 0; I < 12; ++I) Long += u"Recopie des fichiers de la base et de leurs pièces jointes ";
  F.SetMessage(Long);
  EXPECT_GT(F.LabelMessage()->height(), 3 * UneLigne);
  const int H = HauteurAttendue(F);
  ASSERT_GT(H, 80);
  EXPECT_EQ(F.ClientHeight(), H);
  EXPECT_EQ(F.ClientWidth(), std::max(400, 316 + H + 4));
  // The logo, the program's 48 × 48 picture, stretched to a square of the client height at the left.
  EXPECT_EQ(F.Logo()->pixmap().size(), QSize(48, 48));
  EXPECT_EQ(F.Logo()->size(), QSize(F.ClientHeight(), F.ClientHeight()));
  EXPECT_EQ(F.LabelMessage()->x(), TQVCustomPatienceSkinnable::BORDURE + F.ClientHeight() + 4);
}

TEST(FichePatience, LigneInfoDansLaTailleCourante) {
  TQVCustomPatienceSkinnable F(u"Copie", {}, nullptr);
  const QSize Avant = F.size();
  TAffichagePatience A;
  A.TexteInfo = true;
  F.AppliquerOptions(A);
  EXPECT_FALSE(F.LabelInfo()->isHidden());
  EXPECT_EQ(F.size(), Avant);
  F.SetTexteInfoProgression(u"Fichier 3 sur 12");
  EXPECT_EQ(F.ClientHeight(), std::max(80, HauteurAttendue(F)));
  EXPECT_GT(F.LabelInfo()->y(), F.LabelMessage()->y());
  EXPECT_LT(F.LabelInfo()->y(), F.Jauge()->y());
}

}  // namespace
}  // namespace qv
