// The owner-drawn menus: context menus (TQVPopupMenu, and TQVSkinPopupMenu that takes its
// colours from the skin when it opens) and the main menu bar (TQVMainMenu) whose drop-downs are
// popup menus in its colours. The program's style draws their items from the menu's properties:
// a coloured bar on the image side, a flat or gradient background, a framed selection, centred
// bold titles (items added without a click) and check marks. A flat popup is a rounded window
// without border (its top-left corner square).
//
// The item at index 0 is 4 pixels taller on the platform, its top moved down by 4: here the menu
// has a top margin of 4 pixels, painted with the first item's background.
//
// A menu laid out right to left under a right-to-left locale reads right to left: its bar, check
// marks and images on the right, its texts aligned right.
#pragma once

#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyleOption>

#include <functional>

#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

enum TMenuAnimation { maNone, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop };
using TMenuAnimations = unsigned;  // bit n for value n
// Font styles an item's text takes on top of its font's.
using TypeStylesPolice = unsigned;
enum : unsigned { spGras = 1u << 0, spItalique = 1u << 1, spSouligne = 1u << 2, spBarre = 1u << 3 };

// An image list: pictures of one size that menu items take by their index.
class TImageList : public QObject {
 public:
  explicit TImageList(int AWidth = 16, int AHeight = 16, QObject* AParent = nullptr)
      : QObject(AParent), FWidth(AWidth), FHeight(AHeight) {}
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int Count() const { return int(FImages.size()); }
  // Adds a picture (drawn with its alpha channel); its index.
  int Add(const QImage& AImage);
  bool IndexValide(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }
  // The picture at a valid index.
  const QImage& Image(int AIndex) const { return FImages[AIndex]; }

 private:
  int FWidth, FHeight;
  QList<QImage> FImages;
};

// A menu item: an action that may take its picture from the menu's image list.
class TQVMenuItem : public QAction {
 public:
  using QAction::QAction;
  // The picture's index in the menu's image list; -1 for none (the action's icon then serves).
  int ImageIndex = -1;
  // Kept for the forms that set it; nothing reads it.
  bool MenuContextuel = false;
};

// The colours, sizes and fonts the style reads.
struct TProprietesMenu {
  int MenuItemHeight = 21, SeparatorHeight = 21, BarWidth = 20;
  TColor BarColor = 0x8000000F, Color = 0x008000, EndGradientColor = 0, SeparatorColor = 0xFF0000, CheckedColor = 0,
         SelectedBorderColor = 0xFF00FF, SelectedColor = 0x0000FF, SelectedFontColor = 0xFFFFFF, FontColor = 0,
         BorderColor = 0x00FFFF;
  bool FlatMenu = true;
  QString FontName = QStringLiteral("Arial");
  int FontSize = 9;
  // The character set of the items' font (the platform's numbers: 1 the default set): a font
  // that does not write that set's script is completed by one that does.
  int FontCharset = 1;
  bool UseSystemFont = true;
  int RayonCourbure = 8;
  bool Degrade = true;
  QFont FontMenuTitre;
  // The width added to the caption and the shortcut.
  int AjoutLargeur = 20;
};

// Where a popup opens against its point: its left edge there, or its right edge.
enum TPopupAlignment { paLeft, paRight };

class TQVPopupMenu : public QMenu {
 public:
  explicit TQVPopupMenu(QWidget* AParent = nullptr);
  ~TQVPopupMenu() override;
  TProprietesMenu Proprietes;
  bool PositionnementLikeBarMenu = false;
  TPopupAlignment Alignment = paLeft;
  // The items are always drawn by the program's style.
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  TMenuAnimations MenuAnimation() const { return FMenuAnimation; }
  // Only [maNone] is taken.
  void SetMenuAnimation(TMenuAnimations AValeur);
  std::function<void(TQVPopupMenu*)> OnPopupClosed, OnInitBeforePopup;
  std::function<QColor(QAction*)> OnCustomFontColorNonSelected;
  // The styles added to an enabled item's text while it is not selected.
  std::function<TypeStylesPolice(QAction*)> OnCustomStyleColorNonSelected;
  std::function<QString(QAction*)> OnCustomText;

  // An item; without a click it is a title.
  TQVMenuItem* AjouterElement(const QString& ACaption, std::function<void()> AClic = {});
  // Whether an item is a title: no click, no sub-menu, not a separator.
  static bool EstTitre(const QAction* AAction);
  // Opens at the point (screen coordinates), its left edge there or, aligned right, its right
  // edge; PositionnementLikeBarMenu keeps it in the screen's available geometry: a left-aligned
  // menu passing the right edge ends there, a right-aligned one passing the left edge starts there.
  void Popup(int X, int Y);
  // The top-left corner of a menu of that size opened at the point under PositionnementLikeBarMenu.
  static QPoint PositionLikeBarMenu(QPoint APoint, QSize ATaille, const QRect& AEcran, TPopupAlignment AAlignement = paLeft);
  // The flat window's shape: a rectangle rounded by 2r ellipses, its top-left corner square.
  static QRegion RegionMenu(int ALargeur, int AHauteur, int ARayon);

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  TMenuAnimations FMenuAnimation = 1u << maNone;
  bool FPositionEnAttente = false;
  QPoint FPointPopup, FPositionVoulue;
  bool FAnimationCoupee = false;
};

// Colours from the skin of the control that opens it (its parent widget) at each popup.
class TQVSkinPopupMenu : public TQVPopupMenu {
 public:
  using TQVPopupMenu::TQVPopupMenu;
  void Popup(int X, int Y);
  // The colours from the skin found for the control; false when there is none.
  bool AppliquerCouleursSkin(QWidget* AControle);
};

class TQVMainMenu : public QMenuBar {
 public:
  explicit TQVMainMenu(QWidget* AParent = nullptr);
  ~TQVMainMenu() override;
  TProprietesMenu Proprietes;
  // A drop-down of the bar, in the bar's colours.
  TQVPopupMenu* AjouterMenu(const QString& ACaption);
  // The menu loop: raised with true when a drop-down of the bar opens and with false when it
  // closes; SuspendreAnimationMenu when none is given.
  std::function<void(bool AEnterLoop)> NotifyEnterLoop;
  // Entering the loop saves the application's menu animation and fading (Qt's effects, which
  // follow the system's settings) and switches them off; leaving it switches back on those that
  // were on.
  void SuspendreAnimationMenu(bool AEnterLoop);
  // The bar's own check mark, 16 × 16, for its drop-downs' checked items.
  static const QImage& ImageCoche();
  // The image list the drop-downs' items take their pictures from. Without one given, the bar's
  // own list serves (one picture: its check mark) and GetImages answers none; SetImages with none
  // puts the own list back. A list destroyed is as none.
  TImageList* GetImages() const { return FImages; }
  void SetImages(TImageList* AImages) { FImages = AImages; }
  const TImageList& ImagesEnUsage() const;

 private:
  void BoucleMenu(bool AEnterLoop);
  bool FAnimationSuspendue = false, FAnimationAvant = false, FFonduAvant = false;
  QPointer<TImageList> FImages;
  TImageList FImagesPropres;
};

// The walks over a menu's items (the index is the position among the menu's actions; an item
// whose property "Saut" is true starts a new column).
class TMenuUtilitaires {
 public:
  static int GetFirstVisibleMenuIndex(const QMenu* AMenu);
  static int GetLastVisibleMenuIndex(const QMenu* AMenu);
  static bool IsLastMenuVisible(const QMenu* AMenu, const QAction* AItem);
  // The separator line at the middle height, from the bar's side.
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, int ABarWidth, bool AL2R);
};

// The style's part: the size and drawing of an item of these menus (false for another widget).
bool TaillerElementMenu(const QStyleOptionMenuItem* AOption, const QWidget* AWidget, QSize& ATaille);
bool DessinerElementMenu(const QStyleOptionMenuItem* AOption, QPainter* APainter, const QWidget* AWidget);
// The program's 13 × 13 check mark.
const QImage& ImageCocheMenu();
// Whether a menu reads right to left: laid out so, under a locale that writes right to left.
bool LectureDroiteAGaucheMenu(const QWidget* AMenu);
// The items' font: the system's, or the menu's name and size completed for its character set.
QFont PoliceElementMenu(const TProprietesMenu& AProprietes);
// The script of a character set (the platform's numbers); Any for the default, OEM and Mac sets.
QFontDatabase::WritingSystem EcritureDuJeuDeCaracteres(int ACharset);

}  // namespace qv
