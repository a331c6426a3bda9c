// The group boxes: the border width's minimum, the disabled colours and the enabled state passed
// down, the band without title, the title check box's double click and its band's height.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVGroupBox.h"

namespace qv {
namespace {

TEST(QVGroupBox, LargeurDeBordureMinimale) {
  struct TCas {
    int Rayon, Demande, Attendu;
  };
  // 1 + round(0.3 × r), halves to the even neighbour.
  for (const TCas& C : {TCas{8, 0, 3}, TCas{8, 10, 10}, TCas{8, 2, 3}, TCas{5, 0, 2}, TCas{15, 0, 6}, TCas{0, 0, 1}}) {
    TQVGroupBox G;
    G.Arrondi().SetRayonCourbure(C.Rayon);
    G.SetBorderWidth(C.Demande);
    EXPECT_EQ(G.BorderWidth(), C.Attendu) << C.Rayon << " " << C.Demande;
    EXPECT_EQ(G.contentsMargins().left(), C.Attendu);
    EXPECT_EQ(G.contentsMargins().top(), C.Attendu + G.HauteurTitre());
  }
  TQVGroupBox G;
  EXPECT_EQ(G.BorderWidth(), 10);
}

TEST(QVGroupBox, InactifEtActivationDesDescendants) {
  QWidget Fenetre;
  auto* G = new TQVGroupBox(&Fenetre);
  G->setGeometry(0, 0, 200, 100);
  G->SetColor(clBlanc);
  G->SetCaption(QStringLiteral("Élèves"));
  G->Arrondi().GetCouleurBordure().SetCouleurActive(0x00FF00);
  G->Arrondi().GetCouleurBordure().SetCouleurInactive(0x0000FF);
  auto* Interieur = new QWidget(G);
  Interieur->setGeometry(G->contentsRect());
  auto* Saisie = new QLineEdit(Interieur);
  int Activations = 0;
  G->SetSurActivationB([&](IControleAffichage*) { ++Activations; });
  auto Encres = [&] {
    // The title's darkest ink (its colour where the glyphs are solid; the title hides the border
    // under it) and the border's colour.
    const QImage I = G->grab().toImage();
    int Sombre = 255;
    for (int Y = 0; Y < G->HauteurTitre(); ++Y)
      for (int X = 0; X < QFontMetrics(G->font()).horizontalAdvance(G->Caption()); ++X) Sombre = std::min(Sombre, QColor(I.pixel(X, Y)).lightness());
    return std::pair{Sombre, QColor(I.pixel(0, 60))};
  };
  const auto [EncreActive, BordActif] = Encres();
  EXPECT_LT(EncreActive, 60);
  EXPECT_EQ(BordActif, QColor(0, 255, 0));
  G->SetEnabled(false);
  EXPECT_FALSE(Saisie->isEnabled());
  const auto [EncreInactive, BordInactif] = Encres();
  // 0xB3B3B3: lightness 179.
  EXPECT_NEAR(EncreInactive, VersQColor(G->CouleurTitreInactif()).lightness(), 8);
  EXPECT_EQ(BordInactif, QColor(255, 0, 0));
  G->SetEnabled(true);
  EXPECT_TRUE(Saisie->isEnabled());
  EXPECT_TRUE(Interieur->isEnabled());
  EXPECT_EQ(Activations, 1);
}

TEST(QVGroupBox, SansTitreLaBandeGardeLaCouleur) {
  TQVGroupBox G;
  G.resize(120, 60);
  G.SetColor(0x00FFFF);
  const QImage I = G.grab().toImage();
  for (int Y = 0; Y < G.HauteurTitre() / 2 + 3; ++Y)
    for (int X = 0; X < I.width(); ++X) ASSERT_EQ(QColor(I.pixel(X, Y)), QColor(255, 255, 0)) << X << "," << Y;
}

TEST(QVCheckBoxGroupBox, DoubleClicUneFoisEtBandeDeLaCase) {
  TQVCustomCheckBoxGroupBox G;
  G.resize(150, 80);
  G.SetCaption(QStringLiteral("Options"));
  TQVCustomCheckBox* C = G.CaseACocher();
  int Clics = 0;
  G.SetOnCBClick([&](QWidget*) { ++Clics; });
  const QPoint P(5, C->height() / 2);
  QTest::mousePress(C, Qt::LeftButton, {}, P);
  QTest::mouseRelease(C, Qt::LeftButton, {}, P);
  QMouseEvent Double(QEvent::MouseButtonDblClick, QPointF(P), C->mapToGlobal(QPointF(P)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(C, &Double);
  QTest::mouseRelease(C, Qt::LeftButton, {}, P);
  EXPECT_TRUE(G.CBChecked());
  EXPECT_EQ(Clics, 1);
  // A font lower than the mark: the band as high as the mark.
  QFont Petite = G.font();
  Petite.setPixelSize(6);
  G.setFont(Petite);
  ASSERT_LT(G.HauteurTitre(), C->HauteurCase);
  EXPECT_EQ(G.contentsMargins().top(), G.BorderWidth() + C->HauteurCase);
  EXPECT_EQ(C->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The title's '&' marks a shortcut: the band holds "Options" with its "O" underlined, so the two
// pictures differ under the first letter alone.
TEST(QVGroupBox, LEtCommercialDuTitreMarqueLeRaccourci) {
  auto Dessin = [](const char* ATitre) {
    TQVGroupBox G;
    G.resize(200, 80);
    G.SetCaption(QString::fromUtf8(ATitre));
    return G.grab().toImage();
  };
  const QImage A = Dessin("&Options"), B = Dessin("Options");
  TQVGroupBox G;
  const int LargeurO = QFontMetrics(G.font()).horizontalAdvance(QStringLiteral("O"));
  int Differences = 0, DerniereColonne = -1;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X)
      if (A.pixel(X, Y) != B.pixel(X, Y)) {
        ++Differences;
        DerniereColonne = std::max(DerniereColonne, X);
      }
  EXPECT_GT(Differences, 0);
  EXPECT_LE(DerniereColonne, LargeurO + 1);
}

}  // namespace
}  // namespace qv
