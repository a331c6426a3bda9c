// The title bullets: no paint at an empty size, the height that follows the font, the
// skinned bullet's own disc, and the layout mirrored in right-to-left.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/QVPuceTitre.h"

namespace qv {
namespace {

TEST(PuceTitre, LargeurNulleNePeintRien) {
  TQVPuceTitre P;
  P.resize(0, 40);
  EXPECT_TRUE(P.Peindre().isNull());
  EXPECT_EQ(P.height(), 40);
}

TEST(PuceTitre, HauteurAutomatique) {
  TQVPuceTitre P;
  P.SetCaption(QStringLiteral("Réseau"));
  P.resize(200, 40);
  P.Peindre();
  EXPECT_EQ(P.height(), QFontMetrics(P.font()).height() + 3);
  EXPECT_EQ(P.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(P.font().pointSize(), 8);
  // Without the automatic height the size stays.
  P.SetVertAutoSize(false);
  P.resize(200, 40);
  P.Peindre();
  EXPECT_EQ(P.height(), 40);
}

TEST(PuceTitre, PuceSkinneeSansElement) {
  struct TSkinnee : TQVSkinPuceTitre {
    using TQVSkinPuceTitre::GraphiquePuce;
  } P;
  const QImage G = P.GraphiquePuce();
  ASSERT_EQ(G.size(), QSize(8, 8));
  EXPECT_EQ(qAlpha(G.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(G.pixel(7, 7)), 0);
  EXPECT_EQ(QColor(G.pixel(4, 4)), VersQColor(JeuCouleursSouris().CouleurMoyen1));
}

TEST(PuceTitre, TraitEtTexteSelonLeSens) {
  struct TCas {
    Qt::LayoutDirection Sens;
    int XTrait, XSansTrait;
  };
  // An 8-pixel bullet: the text starts at 14 left-to-right; mirrored, the line runs from 0.
  for (const TCas& C : {TCas{Qt::LeftToRight, 190, 3}, TCas{Qt::RightToLeft, 3, 190}}) {
    TQVSkinPuceTitre P;
    P.setLayoutDirection(C.Sens);
    P.SetCaption(QStringLiteral("Titre"));
    P.SetCouleurTrait(0x0000FF);
    P.resize(200, 20);
    const QImage I = P.Peindre();
    const int Y = I.height() - 4;
    EXPECT_EQ(QColor(I.pixel(C.XTrait, Y)), QColor(Qt::red)) << C.Sens;
    EXPECT_NE(QColor(I.pixel(C.XSansTrait, Y)), QColor(Qt::red)) << C.Sens;
  }
}

}  // namespace
}  // namespace qv
