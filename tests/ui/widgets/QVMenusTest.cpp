// The owner-drawn menus: a title centred in its own font without "&" and never selected, a
// disabled item grey even selected, the animation kept to none, the placement like a bar menu,
// the walks over visible items, the rounded shape, the skinned popup's colours, the reading
// right to left, the styles and character set of the items' font, the bar's own check mark and
// the menu animation switched off while a menu shows.
#include <gtest/gtest.h>

#include <QLocale>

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
QImage DessinerElement(TQVPopupMenu& M, QAction* A, QStyle::State AEtat, bool ACoche = false) {
  M.popup(QPoint(100, 100));
  QApplication::processEvents();
  QStyleOptionMenuItem O;
  O.initFrom(&M);
  O.rect = M.actionGeometry(A);
  O.text = A->text();
  O.menuItemType = QStyleOptionMenuItem::Normal;
  O.checkType = QStyleOptionMenuItem::NonExclusive;
  O.checked = ACoche;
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
  M.SetOwnerDraw(false);  // always drawn by the program
  EXPECT_TRUE(M.OwnerDraw());
  TQVMenuItem* A = M.AjouterElement(QStringLiteral("Un"), [] {});
  EXPECT_FALSE(A->MenuContextuel);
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
  // Aligned right, the point is the right edge: past the left edge the menu starts there.
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({100, 100}, {150, 200}, Ecran, paRight), QPoint(0, 100));
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({500, 100}, {150, 200}, Ecran, paRight), QPoint(350, 100));
  EXPECT_EQ(TQVPopupMenu::PositionLikeBarMenu({150, 100}, {150, 200}, Ecran, paRight), QPoint(0, 100));
  // Opened for real, 10 pixels from the screen's right edge aligned left, from its left edge
  // aligned right, and in the middle aligned right without the rule.
  const QRect Disponible = QGuiApplication::primaryScreen()->availableGeometry();
  const int Gauche = Disponible.left(), Droite = Disponible.left() + Disponible.width();
  struct TCas {
    TPopupAlignment Alignement;
    bool CommeBarre;
    int X;
    std::function<int(int ALargeur)> Attendu;
  };
  const int Milieu = Gauche + Disponible.width() / 2;
  for (const TCas& C : {TCas{paLeft, true, Droite - 10, [&](int W) { return Droite - W; }},
                        TCas{paRight, true, Gauche + 10, [&](int) { return Gauche; }},
                        TCas{paRight, false, Milieu, [&](int W) { return Milieu - W; }}}) {
    TQVPopupMenu M;
    M.PositionnementLikeBarMenu = C.CommeBarre;
    M.Alignment = C.Alignement;
    M.AjouterElement(QStringLiteral("Un élément assez long"), [] {});
    M.Popup(C.X, 100);
    QApplication::processEvents();
    EXPECT_EQ(M.x(), C.Attendu(M.width())) << C.X;
    EXPECT_EQ(M.y(), 100) << C.X;
    M.hide();
  }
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

TEST(QVPopupMenu, LectureDeDroiteAGauche) {
  const QLocale Avant;
  struct TCas {
    Qt::LayoutDirection Sens;
    QLocale::Language Langue;
    bool DroiteAGauche;
  };
  for (const TCas& C : {TCas{Qt::RightToLeft, QLocale::Arabic, true}, TCas{Qt::RightToLeft, QLocale::Hebrew, true},
                        TCas{Qt::RightToLeft, QLocale::French, false}, TCas{Qt::LeftToRight, QLocale::Arabic, false}}) {
    QLocale::setDefault(QLocale(C.Langue));
    QWidget W;
    W.setLayoutDirection(C.Sens);
    EXPECT_EQ(LectureDroiteAGaucheMenu(&W), C.DroiteAGauche) << C.Langue;
  }
  // Right to left: the bar on the right with the check mark 20 pixels from the right edge, the
  // text aligned right before the bar.
  const TColor Barre = 0xE0E0E0;
  auto Dessiner = [&](QLocale::Language ALangue) {
    QLocale::setDefault(QLocale(ALangue));
    TQVPopupMenu M;
    M.setLayoutDirection(Qt::RightToLeft);
    FondBlanc(M);
    M.Proprietes.BarColor = Barre;
    QAction* A = M.AjouterElement(QStringLiteral("Ouvrir"), [] {});
    M.AjouterElement(QStringLiteral("Fermer la base"), [] {});
    return DessinerElement(M, A, QStyle::State_Enabled, true);
  };
  const QImage I = Dessiner(QLocale::Arabic);
  QLocale::setDefault(Avant);
  const int W = I.width();
  EXPECT_EQ(QColor(I.pixel(W - 2, 10)), VersQColor(Barre));
  EXPECT_EQ(QColor(I.pixel(1, 10)), QColor(Qt::white));
  int TexteDroite = -1, CocheGauche = W, CocheDroite = -1;
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < W; ++X) {
      if (QColor(I.pixel(X, Y)).lightness() >= 100) continue;
      if (X < W - 20) {
        TexteDroite = std::max(TexteDroite, X);
      } else {
        CocheGauche = std::min(CocheGauche, X);
        CocheDroite = std::max(CocheDroite, X);
      }
    }
  EXPECT_NEAR(TexteDroite, W - 20 - 1, 3);
  EXPECT_GE(CocheGauche, W - 20);
  EXPECT_LE(CocheDroite, W - 20 + 12);
  // The same menu under a locale written left to right: the bar on the left.
  const QImage G = Dessiner(QLocale::French);
  QLocale::setDefault(Avant);
  EXPECT_EQ(QColor(G.pixel(1, 10)), VersQColor(Barre));
  EXPECT_EQ(QColor(G.pixel(W - 2, 10)), QColor(Qt::white));
}

TEST(QVPopupMenu, StylesDesElementsNonChoisis) {
  const QString Texte = QStringLiteral("Ouvrir la base de données");
  auto Largeur = [&](TQVPopupMenu& M, QStyle::State AEtat) {
    QAction* A = M.actions().first();
    const auto [G, D] = Encre(DessinerElement(M, A, AEtat));
    return D - G + 1;
  };
  auto Menu = [&](TQVPopupMenu& M) {
    FondBlanc(M);
    M.Proprietes.UseSystemFont = false;
    M.Proprietes.SelectedColor = M.Proprietes.SelectedBorderColor = 0xF0F0F0;
    M.Proprietes.SelectedFontColor = clNoir;
    M.AjouterElement(Texte, [] {});
  };
  TProprietesMenu Arial;
  Arial.UseSystemFont = false;
  QFont Normale = PoliceElementMenu(Arial), Grasse = Normale;
  Grasse.setBold(true);
  const int LNormale = QFontMetrics(Normale).horizontalAdvance(Texte), LGrasse = QFontMetrics(Grasse).horizontalAdvance(Texte);
  ASSERT_GT(LGrasse - LNormale, 6);
  {
    // The styles given are added to an enabled item that is not selected, and only to it.
    TQVPopupMenu M;
    Menu(M);
    std::vector<QString> Demandes;
    M.OnCustomStyleColorNonSelected = [&](QAction* A) {
      Demandes.push_back(A->text());
      return TypeStylesPolice(spGras);
    };
    EXPECT_NEAR(Largeur(M, QStyle::State_Enabled), LGrasse, 3);
    EXPECT_NEAR(Largeur(M, QStyle::State_Enabled | QStyle::State_Selected), LNormale, 3);
    EXPECT_NEAR(Largeur(M, QStyle::State_None), LNormale, 3);
    ASSERT_FALSE(Demandes.empty());
    for (const QString& D : Demandes) EXPECT_EQ(D, Texte);
  }
  {
    // Without them the default item is bold, selected or not.
    TQVPopupMenu M;
    Menu(M);
    EXPECT_NEAR(Largeur(M, QStyle::State_Enabled), LNormale, 3);
    M.setDefaultAction(M.actions().first());
    EXPECT_NEAR(Largeur(M, QStyle::State_Enabled), LGrasse, 3);
    EXPECT_NEAR(Largeur(M, QStyle::State_Enabled | QStyle::State_Selected), LGrasse, 3);
  }
}

TEST(QVPopupMenu, JeuDeCaracteresDeLaPolice) {
  struct TCas {
    int Jeu;
    QFontDatabase::WritingSystem Ecriture;
  };
  for (const TCas& C : {TCas{0, QFontDatabase::Latin}, TCas{1, QFontDatabase::Any}, TCas{2, QFontDatabase::Symbol},
                        TCas{128, QFontDatabase::Japanese}, TCas{129, QFontDatabase::Korean},
                        TCas{134, QFontDatabase::SimplifiedChinese}, TCas{136, QFontDatabase::TraditionalChinese},
                        TCas{161, QFontDatabase::Greek}, TCas{162, QFontDatabase::Latin}, TCas{177, QFontDatabase::Hebrew},
                        TCas{178, QFontDatabase::Arabic}, TCas{204, QFontDatabase::Cyrillic}, TCas{222, QFontDatabase::Thai},
                        TCas{238, QFontDatabase::Latin}, TCas{255, QFontDatabase::Any}})
    EXPECT_EQ(EcritureDuJeuDeCaracteres(C.Jeu), C.Ecriture) << C.Jeu;
  // The menu's font first; a font that writes the set's script after it.
  TProprietesMenu P;
  P.UseSystemFont = false;
  P.FontName = QStringLiteral("Courier New");
  P.FontSize = 11;
  for (int Jeu : {1, 204, 161}) {
    P.FontCharset = Jeu;
    const QFont F = PoliceElementMenu(P);
    EXPECT_EQ(F.family(), QStringLiteral("Courier New")) << Jeu;
    EXPECT_EQ(F.pointSize(), 11);
    const QStringList Familles = F.families();
    for (qsizetype I = 1; I < Familles.size(); ++I)
      EXPECT_TRUE(QFontDatabase::writingSystems(Familles[I]).contains(EcritureDuJeuDeCaracteres(Jeu))) << Jeu;
    if (Jeu == 1) {
      EXPECT_LE(Familles.size(), 1) << Jeu;
    }
  }
}

TEST(QVMainMenu, LesMenusDeLaBarreCochentDeSaMarque) {
  // The bar's drop-downs draw the bar's 16 × 16 mark at (4, 3), the other menus the 13 × 13 one.
  auto Couvre = [](const QImage& ADessin, const QImage& AMarque) {
    for (int Y = 0; Y < AMarque.height(); ++Y)
      for (int X = 0; X < AMarque.width(); ++X)
        if (qAlpha(AMarque.pixel(X, Y)) == 255 && QColor(ADessin.pixel(4 + X, 3 + Y)).lightness() > 60) return false;
    return true;
  };
  ASSERT_EQ(TQVMainMenu::ImageCoche().size(), QSize(16, 16));
  ASSERT_EQ(ImageCocheMenu().size(), QSize(13, 13));
  TQVMainMenu Barre;
  TQVPopupMenu* D = Barre.AjouterMenu(QStringLiteral("Fichier"));
  FondBlanc(*D);
  QAction* A = D->AjouterElement(QStringLiteral("Exclusif"), [] {});
  const QImage DeLaBarre = DessinerElement(*D, A, QStyle::State_Enabled, true);
  EXPECT_TRUE(Couvre(DeLaBarre, TQVMainMenu::ImageCoche()));
  TQVPopupMenu M;
  FondBlanc(M);
  QAction* B = M.AjouterElement(QStringLiteral("Exclusif"), [] {});
  const QImage Seul = DessinerElement(M, B, QStyle::State_Enabled, true);
  EXPECT_TRUE(Couvre(Seul, ImageCocheMenu()));
  for (int Y = 0; Y < Seul.height(); ++Y)
    for (int X = 4 + 13; X < 4 + 16; ++X) ASSERT_GT(QColor(Seul.pixel(X, Y)).lightness(), 60) << X << "," << Y;
}

TEST(QVMainMenu, ImagesDesElementsParIndex) {
  TQVMainMenu Barre;
  TQVPopupMenu* D = Barre.AjouterMenu(QStringLiteral("Fichier"));
  FondBlanc(*D);
  TQVMenuItem* A = D->AjouterElement(QStringLiteral("Imprimer"), [] {});
  D->AjouterElement(QStringLiteral("Fermer"), [] {});
  // Without a list, none is given and the bar's own one serves: its check mark at index 0.
  EXPECT_EQ(Barre.GetImages(), nullptr);
  ASSERT_EQ(Barre.ImagesEnUsage().Count(), 1);
  EXPECT_EQ(Barre.ImagesEnUsage().Width(), 16);
  A->ImageIndex = 0;
  const QImage Propre = DessinerElement(*D, A, QStyle::State_Enabled);
  const int Y0 = (Propre.height() - 16) / 2;
  int Marque = 0;
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X)
      if (qAlpha(TQVMainMenu::ImageCoche().pixel(X, Y)) == 255) {
        ++Marque;
        EXPECT_LT(QColor(Propre.pixel(4 + X, Y0 + Y)).lightness(), 60) << X << "," << Y;
      }
  EXPECT_GT(Marque, 0);
  // A list of 30 × 16 red pictures: the picture at x 4, centred in height, the bar 32 wide.
  auto* Liste = new TImageList(30, 16);
  QImage Rouge(30, 16, QImage::Format_RGB32);
  Rouge.fill(Qt::red);
  Liste->Add(Rouge);
  Barre.SetImages(Liste);
  EXPECT_EQ(Barre.GetImages(), Liste);
  D->Proprietes.BarColor = 0x00FF00;
  const QImage I = DessinerElement(*D, A, QStyle::State_Enabled);
  const int Y1 = (I.height() - 16) / 2;
  EXPECT_EQ(QColor(I.pixel(4, Y1)), QColor(Qt::red));
  EXPECT_EQ(QColor(I.pixel(33, Y1 + 15)), QColor(Qt::red));
  EXPECT_NE(QColor(I.pixel(4, Y1 - 1)), QColor(Qt::red));
  EXPECT_NE(QColor(I.pixel(34, Y1)), QColor(Qt::red));
  EXPECT_EQ(QColor(I.pixel(31, 0)), QColor(Qt::green));
  EXPECT_NE(QColor(I.pixel(32, 0)), QColor(Qt::green));
  // Checked: a black frame from x 2 and the check colour around the picture.
  D->Proprietes.CheckedColor = 0xFF0000;
  const QImage C = DessinerElement(*D, A, QStyle::State_Enabled, true);
  EXPECT_EQ(QColor(C.pixel(2, 10)), QColor(Qt::black));
  EXPECT_EQ(QColor(C.pixel(3, 2)), QColor(Qt::blue));
  // An index outside the list draws no picture and the bar keeps its width.
  A->ImageIndex = 1;
  const QImage Hors = DessinerElement(*D, A, QStyle::State_Enabled);
  EXPECT_NE(QColor(Hors.pixel(4, Y1)), QColor(Qt::red));
  EXPECT_EQ(QColor(Hors.pixel(25, 0)), QColor(Qt::green));
  EXPECT_NE(QColor(Hors.pixel(26, 0)), QColor(Qt::green));
  // A list destroyed, or none given, puts the own list back.
  delete Liste;
  EXPECT_EQ(Barre.GetImages(), nullptr);
  EXPECT_EQ(Barre.ImagesEnUsage().Count(), 1);
  TImageList Autre;
  Barre.SetImages(&Autre);
  Barre.SetImages(nullptr);
  EXPECT_EQ(Barre.GetImages(), nullptr);
}

TEST(QVMainMenu, AnimationSuspendueDurantLaBoucle) {
  QApplication::setEffectEnabled(Qt::UI_General, true);
  auto Anime = [] { return QApplication::isEffectEnabled(Qt::UI_AnimateMenu); };
  auto Fondu = [] { return QApplication::isEffectEnabled(Qt::UI_FadeMenu); };
  struct TCas {
    bool Animation, Fondu;
  };
  // (Qt's fading implies the animation.)
  for (const TCas& C : {TCas{true, false}, TCas{true, true}, TCas{false, false}}) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, C.Animation);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, C.Fondu);
    ASSERT_EQ(Anime(), C.Animation);
    TQVMainMenu Barre;
    Barre.SuspendreAnimationMenu(true);
    EXPECT_FALSE(Anime());
    EXPECT_FALSE(Fondu());
    Barre.SuspendreAnimationMenu(true);  // already in the loop: what was saved stays
    Barre.SuspendreAnimationMenu(false);
    EXPECT_EQ(Anime(), C.Animation);
    EXPECT_EQ(Fondu(), C.Fondu);
  }
  // The bar's drop-downs raise the loop; without a handler, the animation is suspended.
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
  TQVMainMenu Barre;
  TQVPopupMenu* D = Barre.AjouterMenu(QStringLiteral("Fichier"));
  D->AjouterElement(QStringLiteral("Quitter"), [] {});
  D->popup(QPoint(10, 10));
  QApplication::processEvents();
  EXPECT_FALSE(Anime());
  D->hide();
  EXPECT_TRUE(Anime());
  std::vector<bool> Boucles;
  Barre.NotifyEnterLoop = [&](bool AEntree) { Boucles.push_back(AEntree); };
  D->popup(QPoint(10, 10));
  QApplication::processEvents();
  D->hide();
  EXPECT_EQ(Boucles, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Anime());
  // A context menu opened by Popup shows without animation, put back when it closes.
  TQVPopupMenu M;
  M.AjouterElement(QStringLiteral("Copier"), [] {});
  M.Popup(20, 20);
  QApplication::processEvents();
  EXPECT_TRUE(M.isVisible());
  EXPECT_FALSE(Anime());
  M.hide();
  EXPECT_TRUE(Anime());
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
}

}  // namespace
}  // namespace qv
