// Rounded corners: the region a radius and a corner set give, their inheritance from the nearest
// rounded parent over Qt widgets, and the border a rounded panel frames.
#include <gtest/gtest.h>

#include <QImage>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/ControleQt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVPanelArrondi.h"

namespace qv {
namespace {

constexpr TCoinsArrondis Aucun = 0;

TEST(Arrondi, RegionSelonRayonEtCoins) {
  // 10 × 40 with radius 8: 2r > 10, so r becomes the smaller side, 10, and the ellipses 21 across.
  const TRegionArrondie Etroite = TQVCustomArrondi::CalculerRegion(0, 0, 10, 40, CoinsArrondisTous, 8);
  EXPECT_EQ(Etroite.Rayon, 10);
  EXPECT_EQ(Etroite.DiametreEllipse(), 21);
  const TRegionArrondie Large = TQVCustomArrondi::CalculerRegion(0, 0, 40, 30, CoinsArrondisTous, 8);
  EXPECT_EQ(Large.Rayon, 8);
  EXPECT_EQ(Large.DiametreEllipse(), 17);

  // On a 40 × 30 window (the region runs to 40 and 30 inclusive; the window shows [0, 40) × [0, 30)).
  struct TCas {
    TCoinsArrondis Coins;
    bool HautGauche, HautDroit, BasGauche, BasDroit;
  };
  for (const TCas& C : {TCas{Aucun, true, true, true, true}, TCas{CoinsArrondisTous, false, false, false, false},
                        TCas{CoinsArrondisDefaut, true, false, false, false},
                        TCas{Coin(akHautDroit), true, false, true, true}}) {
    const TRegionArrondie R = TQVCustomArrondi::CalculerRegion(0, 0, 40, 30, C.Coins, 8);
    SCOPED_TRACE(int(C.Coins));
    EXPECT_EQ(R.Contient(0, 0), C.HautGauche);
    EXPECT_EQ(R.Contient(39, 0), C.HautDroit);
    EXPECT_EQ(R.Contient(0, 29), C.BasGauche);
    EXPECT_EQ(R.Contient(39, 29), C.BasDroit);
    EXPECT_TRUE(R.Contient(20, 0));   // the straight edges are inside
    EXPECT_TRUE(R.Contient(0, 15));
    EXPECT_TRUE(R.Contient(8, 8));    // the centre of a corner's ellipse
    EXPECT_FALSE(R.Contient(41, 15)); // outside the rectangle
  }
  // The empty set squares every corner: the whole window is inside.
  const QRegion Plein = RegionQt(TQVCustomArrondi::CalculerRegion(0, 0, 40, 30, Aucun, 8)) & QRegion(0, 0, 40, 30);
  EXPECT_EQ(Plein, QRegion(0, 0, 40, 30));
  // Rounded, a pixel at 45° beyond the radius from the corner's centre is outside.
  const TRegionArrondie Tous = TQVCustomArrondi::CalculerRegion(0, 0, 40, 30, CoinsArrondisTous, 8);
  EXPECT_FALSE(Tous.Contient(1, 1));  // 7² + 7² > 8.5²
  EXPECT_TRUE(Tous.Contient(2, 2));   // 6² + 6² <= 8.5²
}

TEST(Arrondi, HeritageDuRayonEtDesCoins) {
  TQVPanelArrondi Parent;
  auto* Enfant = new TQVPanelArrondi(&Parent);
  auto* Plain = new QWidget(&Parent);  // a widget without corners is looked through
  auto* PetitEnfant = new TQVPanelArrondi(Plain);
  TQVCustomArrondi& P = Parent.Arrondi();
  TQVCustomArrondi& E = Enfant->Arrondi();
  EXPECT_EQ(TQVCustomArrondi::ParentArrondi(ControleDe(PetitEnfant)), &P);

  // Its own value again: nothing changes, the inheritance stays.
  E.SetRayonCourbure(8);
  EXPECT_TRUE(E.GetParentRayonCourbure());
  // The parent's change reaches the inheriting descendants, through the plain widget too.
  P.SetRayonCourbure(12);
  EXPECT_EQ(E.GetRayonCourbure(), 12);
  EXPECT_EQ(PetitEnfant->Arrondi().GetRayonCourbure(), 12);

  // Read from its stored form, a radius leaves the flag as stored; set afterwards, any other value
  // stops the inheritance, the parent's own value too.
  auto* Lu = new TQVPanelArrondi(&Parent);
  {
    TPorteeLecture Lecture(*Lu);
    Lu->Arrondi().SetRayonCourbure(5);
    Lu->Arrondi().SetParentCoinsArrondis(true);
  }
  EXPECT_TRUE(Lu->Arrondi().GetParentRayonCourbure());
  EXPECT_EQ(Lu->Arrondi().GetRayonCourbure(), 5);
  Lu->Arrondi().SetRayonCourbure(12);
  EXPECT_FALSE(Lu->Arrondi().GetParentRayonCourbure());
  P.SetRayonCourbure(6);
  EXPECT_EQ(Lu->Arrondi().GetRayonCourbure(), 12);
  // Asking for the inheritance again copies the parent's radius.
  Lu->Arrondi().SetParentRayonCourbure(true);
  EXPECT_EQ(Lu->Arrondi().GetRayonCourbure(), 6);

  // Corners: the parent's set keeps the inheritance, another set stops it.
  auto* Coins = new TQVPanelArrondi(&Parent);
  {
    TPorteeLecture Lecture(*Coins);
    Coins->Arrondi().SetCoinsArrondis(CoinsArrondisTous);
  }
  Coins->Arrondi().SetCoinsArrondis(P.GetCoinsArrondis());
  EXPECT_TRUE(Coins->Arrondi().GetParentCoinsArrondis());
  Coins->Arrondi().SetCoinsArrondis(Coin(akHautGauche));
  EXPECT_FALSE(Coins->Arrondi().GetParentCoinsArrondis());
  P.SetCoinsArrondis(CoinsArrondisTous);
  EXPECT_EQ(Coins->Arrondi().GetCoinsArrondis(), Coin(akHautGauche));
  EXPECT_EQ(E.GetCoinsArrondis(), CoinsArrondisTous);
}

// The panel drawn alone, on a 30 × 20 image.
QImage Dessiner(TQVPanelArrondi& APanel) {
  APanel.resize(30, 20);
  return APanel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Arrondi, BordureSelonLargeurEtEtat) {
  const TColor Fond = 0xEEEEEE, Active = 0x0000FF, Inactive = 0x00FF00;
  TQVPanelArrondi Panel;
  Panel.SetColor(Fond);
  Panel.Arrondi().SetCoinsArrondis(Aucun);
  Panel.Arrondi().GetCouleurBordure().SetCouleurActive(Active);
  Panel.Arrondi().GetCouleurBordure().SetCouleurInactive(Inactive);
  Panel.Arrondi().SetBordure(true);
  Panel.Arrondi().SetLargeurBordure(0);
  EXPECT_EQ(QColor(Dessiner(Panel).pixel(0, 10)), VersQColor(Fond));  // width 0: no border
  Panel.Arrondi().SetLargeurBordure(2);
  QImage I = Dessiner(Panel);
  EXPECT_EQ(QColor(I.pixel(0, 10)), VersQColor(Active));
  EXPECT_EQ(QColor(I.pixel(1, 10)), VersQColor(Active));
  EXPECT_EQ(QColor(I.pixel(2, 10)), VersQColor(Fond));
  EXPECT_EQ(QColor(I.pixel(29, 10)), VersQColor(Active));
  EXPECT_EQ(QColor(I.pixel(15, 19)), VersQColor(Active));
  Panel.setEnabled(false);
  EXPECT_EQ(QColor(Dessiner(Panel).pixel(0, 10)), VersQColor(Inactive));
}

TEST(Arrondi, EnfantLaisseVoirSonParentAuxCoins) {
  TQVPanelArrondi Parent;
  Parent.resize(60, 60);
  Parent.SetColor(0xFFFFFF);
  auto* Enfant = new TQVPanelArrondi(&Parent);
  Enfant->setGeometry(10, 10, 40, 40);
  Enfant->SetColor(0x000000);
  const QImage I = Parent.grab().toImage();
  EXPECT_EQ(QColor(I.pixel(10, 10)), QColor(0, 0, 0));        // top left: square by default
  EXPECT_EQ(QColor(I.pixel(49, 10)), QColor(255, 255, 255));  // top right: rounded, the parent shows
  EXPECT_EQ(QColor(I.pixel(30, 30)), QColor(0, 0, 0));
}

}  // namespace
}  // namespace qv
