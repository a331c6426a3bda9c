// The flat picture button: its size from the strip, the image of each state, and the latching
// rules of groups.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/QVFlatBoutonImage.h"

namespace qv {
namespace {

// A strip whose six images are each one flat colour: image i is grey level 10 × (i + 1).
QImage Bande(int ALargeurImage, int AHauteur) {
  QImage B(ALargeurImage * 6, AHauteur, QImage::Format_RGB32);
  for (int I = 0; I < 6; ++I)
    for (int Y = 0; Y < AHauteur; ++Y)
      for (int X = 0; X < ALargeurImage; ++X) B.setPixel(I * ALargeurImage + X, Y, qRgb(10 * (I + 1), 0, 0));
  return B;
}

// The strip image the button shows.
int ImageMontree(TQVFlatBoutonImage& ABouton) { return qRed(ABouton.ImageEtat().pixel(0, 0)) / 10 - 1; }

TEST(FlatBoutonImage, TailleSelonLaBande) {
  struct TCas {
    int Largeur, Hauteur;
    QSize Bouton;
  };
  for (const TCas& C : {TCas{120, 20, {20, 20}}, TCas{100, 20, {16, 20}}, TCas{108, 18, {18, 18}}}) {
    TQVFlatBoutonImage B;
    QImage Image(C.Largeur, C.Hauteur, QImage::Format_RGB32);
    Image.fill(Qt::gray);
    B.SetImage(Image);
    EXPECT_EQ(B.size(), C.Bouton) << C.Largeur;
  }
  TQVFlatBoutonImage B;
  EXPECT_EQ(B.size(), QSize(20, 20));
  B.SetImage(Bande(20, 20));
  B.SetImage(QImage());
  EXPECT_TRUE(B.Bande().isNull());
  EXPECT_TRUE(B.ImageEtat().isNull());  // blank
}

TEST(FlatBoutonImage, ImageDeChaqueEtat) {
  struct TCas {
    bool Actif, Enfonce, Presse, Dedans;
    Integer Index;
  };
  for (const TCas& C : {TCas{true, false, false, false, 0}, TCas{false, true, false, true, 1}, TCas{false, false, true, false, 1},
                        TCas{true, false, true, false, 2}, TCas{true, true, false, false, 3},
                        TCas{true, false, false, true, 4}, TCas{true, true, false, true, 5}, TCas{true, true, true, true, 5}})
    EXPECT_EQ(TQVFlatBoutonImage::IndexEtat(C.Actif, C.Enfonce, C.Presse, C.Dedans), C.Index) << C.Index;

  // Disabled shows image 1, even latched down.
  QWidget Parent;
  auto* B = new TQVFlatBoutonImage(&Parent);
  B->SetImage(Bande(20, 20));
  B->GroupIndex = 1;
  B->SetEnfonce(true);
  EXPECT_EQ(ImageMontree(*B), 3);
  B->setEnabled(false);
  EXPECT_EQ(ImageMontree(*B), 1);
}

TEST(FlatBoutonImage, PresseePuisRelachee) {
  QWidget Parent;
  auto* B = new TQVFlatBoutonImage(&Parent);
  B->SetImage(Bande(20, 20));
  QSignalSpy Clics(B, &TQVFlatBoutonImage::clique);
  QEnterEvent Entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(B, &Entree);
  EXPECT_EQ(ImageMontree(*B), 4);  // hot
  QTest::mousePress(B, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ImageMontree(*B), 2);
  QTest::mouseRelease(B, Qt::LeftButton, {}, QPoint(5, 5));
  // Up again, not hot, the mouse still over it, until it leaves and enters again.
  EXPECT_EQ(ImageMontree(*B), 0);
  EXPECT_EQ(Clics.count(), 1);
  EXPECT_FALSE(B->Enfonce());  // no group: never stays down
}

TEST(FlatBoutonImage, GroupesEtAllowAllUp) {
  QWidget Parent, Autre;
  auto Bouton = [](QWidget* AParent, Integer AGroupe, bool AAllowAllUp) {
    auto* B = new TQVFlatBoutonImage(AParent);
    B->GroupIndex = AGroupe;
    B->SetAllowAllUp(AAllowAllUp);
    return B;
  };
  // Without AllowAllUp, clicking the down button leaves it down; with it, it comes up.
  for (bool AllowAllUp : {false, true}) {
    TQVFlatBoutonImage* B = Bouton(&Parent, 7, AllowAllUp);
    B->Click();
    EXPECT_TRUE(B->Enfonce());
    B->Click();
    EXPECT_EQ(B->Enfonce(), !AllowAllUp);
    delete B;
  }
  // Latching one button releases the one of its group that was down, not those of another
  // group or another parent.
  TQVFlatBoutonImage* A = Bouton(&Parent, 1, false);
  TQVFlatBoutonImage* B = Bouton(&Parent, 1, false);
  TQVFlatBoutonImage* C = Bouton(&Parent, 2, false);
  TQVFlatBoutonImage* D = Bouton(&Autre, 1, false);
  A->Click();
  C->Click();
  D->Click();
  B->Click();
  EXPECT_FALSE(A->Enfonce());
  EXPECT_TRUE(B->Enfonce());
  EXPECT_TRUE(C->Enfonce());
  EXPECT_TRUE(D->Enfonce());
  // The group takes the AllowAllUp of the button that changes it.
  A->SetAllowAllUp(true);
  EXPECT_TRUE(B->GetAllowAllUp());
  B->Click();
  EXPECT_FALSE(B->Enfonce());
}

TEST(FlatBoutonImage, HintSelonLEtat) {
  QWidget Parent;
  auto* B = new TQVFlatBoutonImage(&Parent);
  B->SetImage(Bande(20, 20));
  B->GroupIndex = 3;
  B->HintEnfonce = u"Enfoncé";
  B->HintRelache = u"Relâché";
  B->SetCaption(u"x");
  EXPECT_EQ(B->Hint, u"Relâché");
  B->Click();
  EXPECT_EQ(B->Hint, u"Enfoncé");
}

}  // namespace
}  // namespace qv
