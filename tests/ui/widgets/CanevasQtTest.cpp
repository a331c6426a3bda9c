// The printed pages' canvas over a QPainter, and the setters of the print option screens that
// run no handler.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include "ui/widgets/CanevasQt.h"
#include "ui/widgets/ImpressionUtilQt.h"

namespace qv {
namespace {

// The box of the pixels that are not white.
QRect Encre(const QImage& AImage) {
  QRect R;
  for (int Y = 0; Y < AImage.height(); ++Y)
    for (int X = 0; X < AImage.width(); ++X)
      if (AImage.pixel(X, Y) != qRgb(255, 255, 255)) R = R.united(QRect(X, Y, 1, 1));
  return R;
}

TEST(CanevasQt, CadreTexteVerticalEtImage) {
  QImage Page(200, 200, QImage::Format_RGB32);
  Page.fill(Qt::white);
  {
    QPainter P(&Page);
    TCanevasQt C(P);
    TDessinImp::EncadrerRect(C, {10, 10, 50, 30}, TraitCellule(impTraitCadre));
  }
  EXPECT_EQ(Encre(Page), QRect(10, 10, 41, 21));
  EXPECT_EQ(Page.pixel(30, 20), qRgb(255, 255, 255));  // an outline, not filled

  // A vertical text reads upwards: taller than wide, inside its column.
  Page.fill(Qt::white);
  {
    QPainter P(&Page);
    TCanevasQt C(P);
    C.Police().Hauteur = -14;
    TDessinImp::EcrireTexteVertical(C, {20, 20, 60, 180}, u"Vertical", 0, 1, false, u"");
    EXPECT_EQ(C.Police().Orientation, 0);  // the font put back
  }
  const QRect Texte = Encre(Page);
  EXPECT_GT(Texte.height(), 2 * Texte.width());
  EXPECT_GE(Texte.left(), 20);
  EXPECT_LE(Texte.bottom(), 180);

  // A picture stretched and made grey.
  Page.fill(Qt::white);
  {
    QPainter P(&Page);
    TCanevasQt C(P);
    TBitmap32 Rouge(2, 2, 0x00FF0000);
    TDessinImp::DessinerImageSurCanvas(C, {0, 0, 100, 50}, &Rouge, true, clBlanc);
  }
  EXPECT_EQ(Page.pixel(50, 25), qRgb(76, 76, 76));
  EXPECT_EQ(Page.pixel(150, 25), qRgb(255, 255, 255));
}

TEST(ImpressionUtilQt, CocherSansLancerLesGestionnaires) {
  TQVSkinCheckBox Case;
  int Clics = 0;
  Case.OnClick = [&](QWidget*) { ++Clics; };
  QSignalSpy Changements(&Case, &TQVCustomCBRB::change);
  CocherCaseSkinSansClic(&Case, true);
  EXPECT_TRUE(Case.Checked());
  EXPECT_EQ(Clics, 0);
  EXPECT_EQ(Changements.count(), 0);
  Case.SetChecked(false);  // the handler is back
  EXPECT_EQ(Clics, 1);

  QCheckBox Qt;
  QSignalSpy Etats(&Qt, &QCheckBox::stateChanged);
  CocherCaseSansClic(&Qt, true);
  EXPECT_TRUE(EstCochee(&Qt));
  EXPECT_EQ(Etats.count(), 0);

  TQVSkinMemoScrollBars Memo;
  QSignalSpy Textes(Memo.Memo(), &QPlainTextEdit::textChanged);
  RemplirMemoSansChangement(&Memo, {u"un", u"deux"});
  EXPECT_EQ(Memo.Texte(), u"un\ndeux");
  EXPECT_EQ(Textes.count(), 0);
}

}  // namespace
}  // namespace qv
