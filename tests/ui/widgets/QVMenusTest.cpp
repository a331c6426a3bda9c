// The owner-drawn menus: a title centred in its own font without "&" and never selected, a
// disabled item grey even selected, the animation kept to none, the placement like a bar menu,
// the walks over visible items, the rounded shape, and the skinned popup's colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/SkinQt.h"

namespace qv {
namespace {

// The image of one item drawn by the program's style as the menu shows it.
QImage DessinerElement(TQVPopupMenu& M, QAction* A, QStyle::State AEtat) {
  M.popup(QPoint(100, 100));
  QApplication::processEvents();
  QStyleOptionMenuItem O;
  O.initFrom(&M);
  O.rect = M.actionGeometry(A);
  O.text = A->text();
  O.menuItemType = QStyleOptionMenuItem::Normal;
  O.state = AEtat;
  QImage I(M.size(), QImage::Format_RGB32);
  I.fill(Qt::magenta);
  QPainter P(&I);
  TStyleSkin Style;
  Style.drawControl(QStyle::CE_MenuItem, &O, &P, &M);
  P.end();
  M.hide();
  return I.copy(O.rect);
}

void FondBlanc(TQVPopupMenu& M) {
  M.Proprietes.Degrade = false;
  M.Proprietes.Color = M.Proprietes.BarColor = clBlanc;
}

// The columns holding a pixel darker than white.
std::pair<int, int> Encre(const QImage& I) {
  int G = I.width(), D = -1;
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X)
      if (QColor(I.pixel(X, Y)).lightness() < 200) G = std::min(G, X), D = std::max(D, X);
  return {G, D};
}

TEST(QVPopupMenu, TitreCentreSansEperluetteJamaisChoisi) {
  TQVPopupMenu M;
  FondBlanc(M);
  QAction* T = M.AjouterElement(QStringLiteral("&Titre de liste"));
  ASSERT_TRUE(TQVPopupMenu::EstTitre(T));
  const QImage I = DessinerElement(M, T, QStyle::State_Enabled | QStyle::State_Selected);
  // No selection colour, the ink centred and as wide as the text without its "&".
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X) ASSERT_NE(QColor(I.pixel(X, Y)), VersQColor(M.Proprietes.SelectedColor));
  const auto [G, D] = Encre(I);
  const int Largeur = QFontMetrics(M.Proprietes.FontMenuTitre).horizontalAdvance(QStringLiteral("Titre de liste"));
  EXPECT_NEAR(D - G + 1, Largeur, 3);
  EXPECT_NEAR(G, I.width() - 1 - D, 3);
  // An item with a click is no title.
  EXPECT_FALSE(TQVPopupMenu::EstTitre(M.AjouterElement(QStringLiteral("Ouvrir"), [] {})));
  EXPECT_FALSE(TQVPopupMenu::EstTitre(M.addSeparator()));
}

TEST(QVPopupMenu, ElementInactifGrisMemeChoisi) {
  TQVPopupMenu M;
  FondBlanc(M);
  QAction* A = M.AjouterElement(QStringLiteral("Supprimer"), [] {});
  M.AjouterElement(QStringLiteral("Fermer"), [] {});
  A->setEnabled(false);
  const QImage I = DessinerElement(M, A, QStyle::State_Selected);
  int PlusSombre = 255;
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X) {
      const QColor C(I.pixel(X, Y));
      ASSERT_NE(C, VersQColor(M.Proprietes.SelectedColor));
      PlusSombre = std::min(PlusSombre, C.red());
    }
  EXPECT_GE(PlusSombre, 120);  // grey text on the normal background
  EXPECT_LT(PlusSombre, 200);
  // Enabled and selected: the selection colour.
  A->setEnabled(true);
  const QImage S = DessinerElement(M, A, QStyle::State_Enabled | QStyle::State_Selected);
  EXPECT_EQ(QColor(S.pixel(S.width() / 2, 2)), VersQColor(M.Proprietes.SelectedColor));
}

TEST(QVPopupMenu, AnimationEtHauteurs) {
  TQVPopupMenu M;
  for (TMenuAnimations A : {1u << maLeftToRight, (1u << maNone) | (1u << maTopToBottom), 0u})
    M.SetMenuAnimation(A);
  EXPECT_EQ(M.MenuAnimation(), 1u << maNone);
  QAction* A = M.AjouterElement(QStringLiteral("Un"), [] {});
  QAction* S = M.addSeparator();
  QAction* B = M.AjouterElement(QStringLiteral("Deux"), [] {});
  M.popup(QPoint(50, 50));
  QApplication::processEvents();
  // The first item 4 lower, 21 high; separators 21 by default.
  EXPECT_EQ(M.actionGeometry(A), QRect(0, 4, M.width(), 21));
  EXPECT_EQ(M.actionGeometry(S).height(), 21);
  EXPECT_EQ(M.actionGeometry(B).top(), 4 + 21 + 21);
  M.hide();
}

TEST(QVPopupMenu, PositionCommeUnMenuDeBarre) {
  const QRect Ecran(0, 0, 1000, 800);
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({990, 100}, {150, 200}, Ecran), QPoint(850, 100));
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({500, 100}, {150, 200}, Ecran), QPoint(500, 100));
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({100, 100}, {150, 200}, Ecran, false), QPoint(0, 100));
  // Opened for real 10 pixels from the screen's right edge.
  const QRect Disponible = QGuiApplication::primaryScreen()->availableGeometry();
  TQVPopupMenu M;
  M.PositionnementLikeBarMenu = true;
  M.AjouterElement(QStringLiteral("Un élément assez long"), [] {});
  M.Popup(Disponible.left() + Disponible.width() - 10, 100);
  QApplication::processEvents();
  EXPECT_EQ(M.x(), Disponible.left() + Disponible.width() - M.width());
  EXPECT_EQ(M.y(), 100);
  M.hide();
}

TEST(QVPopupMenu, FormeArrondieCoinHautGaucheCarre) {
  const QRegion R = TQVPopupMenu::RegionMenu(100, 60, 8);
  EXPECT_TRUE(R.contains(QPoint(0, 0)));      // square
  EXPECT_FALSE(R.contains(QPoint(99, 0)));    // rounded
  EXPECT_FALSE(R.contains(QPoint(0, 59)));
  EXPECT_FALSE(R.contains(QPoint(99, 59)));
  EXPECT_TRUE(R.contains(QPoint(50, 30)));
}

TEST(MenuUtilitaires, ElementsVisibles) {
  struct TCas {
    std::vector<bool> Visibles;
    std::vector<bool> Sauts;
    int Element;
    bool Dernier;
  };
  for (const TCas& C : {
           TCas{{true, true, false, false}, {false, false, false, false}, 1, true},
           TCas{{true, true, true, false}, {false, false, true, false}, 1, true},
           TCas{{true, true, true, false}, {false, false, false, false}, 1, false},
           TCas{{true, false, true, true}, {false, false, false, false}, 1, false},
           TCas{{true, true, false, true}, {false, false, false, true}, 1, true},
           TCas{{true, true, true, true}, {false, false, false, false}, 3, true},
       }) {
    QMenu M;
    for (size_t I = 0; I < C.Visibles.size(); ++I) {
      QAction* A = M.addAction(QString::number(I));
      A->setVisible(C.Visibles[I]);
      A->setProperty("Saut", bool(C.Sauts[I]));
    }
    EXPECT_EQ(TMenuUtilitaires::IsLastMenuVisible(&M, M.actions()[C.Element]), C.Dernier) << C.Element;
  }
  struct TIndices {
    std::vector<bool> Visibles;
    int Premier, Dernier;
  };
  for (const TIndices& C : {TIndices{{false, false, false}, 0, 0}, TIndices{{true, true, false}, 0, 1},
                            TIndices{{false, true, true}, 1, 2}, TIndices{{}, 0, 0}}) {
    QMenu M;
    for (bool V : C.Visibles) M.addAction(QStringLiteral("x"))->setVisible(V);
    EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&M), C.Premier);
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&M), C.Dernier);
  }
  EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(nullptr), 0);
}

class MenuSkin : public testing::Test {
 protected:
  void SetUp() override {
    FGestion = Creer<TGestionSkinServeurGraphique>(String(u"VeltracSkin2011.skn"));
    FGestion->ChargerSkins();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                       TRef<IInterface>(static_cast<IGestionSkin*>(FGestion.get())));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
  TRef<TGestionSkinServeurGraphique> FGestion;
};

TColor Nuance(TColor C, double AEcart) {
  double H, S, L;
  TUtilitairesCouleur::RGBtoHSL(C, H, S, L);
  return TUtilitairesCouleur::HSLtoRGB(H, S + 0.3 * AEcart, L + 0.07 * AEcart);
}

TEST_F(MenuSkin, CouleursDuSkinOlive) {
  TQVbsSkinData* Skin = FGestion->GetSkinData(1);
  ASSERT_NE(Skin, nullptr);
  FGestion->SetJeuCouleursSkin(1, JeuCouleursOlive());
  const TJeuxCouleurs& O = JeuCouleursOlive();
  for (bool Degrade : {true, false}) {
    TQVbsSkinPanel Hote;
    Hote.QVSkinInformations().SetQVSkinData(Skin);
    TQVSkinPopupMenu M(&Hote);
    M.Proprietes.Degrade = Degrade;
    ASSERT_TRUE(M.AppliquerCouleursSkin(&Hote)) << Degrade;
    const TProprietesMenu& P = M.Proprietes;
    if (Degrade) {
      EXPECT_EQ(P.Color, Nuance(O.CouleurLight, -1));
      EXPECT_EQ(P.BarColor, Nuance(O.CouleurLight, -1));
      EXPECT_EQ(P.EndGradientColor, Nuance(O.CouleurMoyen1, 1));
    } else {
      EXPECT_EQ(P.Color, O.CouleurMoyen1);
      EXPECT_EQ(P.BarColor, O.CouleurMoyen1);
    }
    EXPECT_EQ(P.BarWidth, 10);
    EXPECT_EQ(P.SelectedColor, O.CouleurFoncee);
    EXPECT_EQ(P.SeparatorColor, O.CouleurFoncee);
    EXPECT_EQ(P.SelectedBorderColor, O.CouleurMoyen1);
  }
  // A control without a skin leaves the colours.
  QWidget Nu;
  TQVSkinPopupMenu M(&Nu);
  EXPECT_FALSE(M.AppliquerCouleursSkin(&Nu));
  EXPECT_EQ(M.Proprietes.Color, 0x008000u);
}

}  // namespace
}  // namespace qv
