/*
 * Popup menus and a menu bar that are measured, placed, coloured and drawn from a set of
 * properties held by each menu instead of by the platform style. TaillerElementMenu and
 * DessinerElementMenu find those properties from the widget being styled, and return false for a
 * widget of another class. Popup goes from the init handler to the size hint, the position and the
 * opening, and the show event then corrects the position if needed. A skinned popup fills in its
 * colours before that path starts. Qt's menu effects belong to the whole application, so the popup
 * and the bar each keep a flag saying whether they still have an effect to put back.
 */
#include "ui/widgets/QVMenus.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "ui/controls/GestionSkin.h"
#include "ui/controls/QVSkinnable.h"
#include "ui/controls/UtilitairesCouleur.h"
#include "ui/widgets/AffichageQt.h"
#include "ui/widgets/ControleQt.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
// Set on an action that was given a click handler; EstTitre reads it to tell a clickable item from
// a title.
const char* const cProprieteClic = "qvClic";
// Read by IsLastMenuVisible: an action carrying it ends the search for a following visible item.
const char* const cProprieteSaut = "Saut";

QFont PoliceTitre() {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(8);
  F.setBold(true);
  return F;
}
}  // namespace

// The mark for checked items of a popup that is not a drop-down of TQVMainMenu. It is painted
// once, at the first call, and the same image is returned afterwards.
const QImage& ImageCocheMenu() {
  static const QImage Coche = [] {
    QImage I(13, 13, QImage::Format_ARGB32);
    I.fill(Qt::transparent);
    QPainter P(&I);
    P.setPen(QPen(Qt::black, 2));
    P.drawPolyline(QPolygon({QPoint(2, 6), QPoint(5, 9), QPoint(11, 3)}));
    return I;
  }();
  return Coche;
}

// The larger mark of the bar's drop-downs. The bar's constructor also puts it first in its own
// image list.
const QImage& TQVMainMenu::ImageCoche() {
  static const QImage Coche = [] {
    QImage I(16, 16, QImage::Format_ARGB32);
    I.fill(Qt::transparent);
    QPainter P(&I);
    P.setPen(QPen(Qt::black, 2));
    P.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(13, 4)}));
    return I;
  }();
  return Coche;
}

// Both the widget's direction and the default locale must be right to left; either one alone
// leaves the menu drawn left to right.
bool LectureDroiteAGaucheMenu(const QWidget* AMenu) {
  return AMenu && AMenu->layoutDirection() == Qt::RightToLeft && QLocale().textDirection() == Qt::RightToLeft;
}

// A charset without a case gives Any, which PoliceElementMenu takes as a request for no particular
// script.
QFontDatabase::WritingSystem EcritureDuJeuDeCaracteres(int ACharset) {
  switch (ACharset) {
    case 0: case 162: case 186: case 238: return QFontDatabase::Latin;
    case 2: return QFontDatabase::Symbol;
    case 128: return QFontDatabase::Japanese;
    case 129: case 130: return QFontDatabase::Korean;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 136: return QFontDatabase::TraditionalChinese;
    case 161: return QFontDatabase::Greek;
    case 163: return QFontDatabase::Vietnamese;
    case 177: return QFontDatabase::Hebrew;
    case 178: return QFontDatabase::Arabic;
    case 204: return QFontDatabase::Cyrillic;
    case 222: return QFontDatabase::Thai;
    default: return QFontDatabase::Any;
  }
}

// With charset 204 the script is Cyrillic: if the named family does not cover it, the first family
// that does is added as a second choice, so the named font still serves for the characters it has.
// The size is kept in both cases.
QFont PoliceElementMenu(const TProprietesMenu& P) {
  if (P.UseSystemFont) return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QFont F(P.FontName);
  F.setPointSize(P.FontSize);
  const QFontDatabase::WritingSystem Ecriture = EcritureDuJeuDeCaracteres(P.FontCharset);
  if (Ecriture != QFontDatabase::Any && !QFontDatabase::writingSystems(P.FontName).contains(Ecriture)) {
    const QStringList Familles = QFontDatabase::families(Ecriture);
    if (!Familles.isEmpty()) F.setFamilies({P.FontName, Familles.first()});
  }
  return F;
}

// Returns the index of the added image, 0 for the first one; items refer to their picture by this
// index.
int TImageList::Add(const QImage& AImage) {
  FImages.push_back(AImage.convertToFormat(QImage::Format_ARGB32));
  return Count() - 1;
}

// ---- the popup menu ----

TQVPopupMenu::TQVPopupMenu(QWidget* AParent) : QMenu(AParent) {
  Proprietes.FontMenuTitre = PoliceTitre();
  // The 4 pixels at the top belong to no item; DessinerElementMenu extends the first visible
  // item's background over them.
  setContentsMargins(0, 4, 0, 0);
  setAttribute(Qt::WA_TranslucentBackground, false);
  // A popup has no window frame: none is reckoned around it where it is placed.
  setWindowFlag(Qt::FramelessWindowHint);
}

// A menu destroyed while its effect is still cut must put it back here, or the whole application
// would stay without menu animation.
TQVPopupMenu::~TQVPopupMenu() {
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
}

// Takes only the set that holds maNone alone; another value is ignored and the current one stays.
void TQVPopupMenu::SetMenuAnimation(TMenuAnimations AValeur) {
  if (AValeur == (1u << maNone)) FMenuAnimation = AValeur;
}

// The item belongs to the menu. Without a handler it does not get the click property, so it is
// drawn as a title.
TQVMenuItem* TQVPopupMenu::AjouterElement(const QString& ACaption, std::function<void()> AClic) {
  auto* A = new TQVMenuItem(ACaption, this);
  addAction(A);
  if (AClic) {
    A->setProperty(cProprieteClic, true);
    // The action is also the context object, so the handler is released with it.
    connect(A, &QAction::triggered, A, [F = std::move(AClic)] { F(); });
  }
  return A;
}

// An item is a title when it is neither a separator nor a submenu and has no click property. An
// action connected to a slot by other means needs that property too, or it is drawn as a title and
// never highlighted.
bool TQVPopupMenu::EstTitre(const QAction* AAction) {
  return AAction && !AAction->isSeparator() && !AAction->menu() && !AAction->property(cProprieteClic).toBool() &&
         AAction->text() != QStringLiteral("-");
}

// Only the abscissa is adjusted. On a screen from 0 to 1920, a menu 200 wide asked at 1800 with
// paLeft would end at 2000, so it is moved to 1720. With another alignment the point is the right
// edge: asked at 100 it would start at -100, so it is moved to 0.
QPoint TQVPopupMenu::PositionLikeBarMenu(QPoint APoint, QSize ATaille, const QRect& AEcran,
                                         TPopupAlignment AAlignement) {
  // Left plus width is one past the last pixel column, which QRect::right() is not.
  const int Droite = AEcran.left() + AEcran.width(), W = ATaille.width();
  if (AAlignement == paLeft) return APoint.x() + W > Droite ? QPoint(Droite - W, APoint.y()) : APoint;
  return APoint.x() - W < AEcran.left() ? QPoint(AEcran.left(), APoint.y()) : QPoint(APoint.x() - W, APoint.y());
}

// The square added at the origin fills the top-left corner again, so only the other three corners
// are rounded.
QRegion TQVPopupMenu::RegionMenu(int W, int H, int R) {
  QPainterPath P;
  P.addRoundedRect(QRectF(0, 0, W, H), R, R);
  return QRegion(P.toFillPolygon().toPolygon()).united(QRegion(0, 0, R, R));
}

void TQVPopupMenu::Popup(int X, int Y) {
  // Runs before the size is taken, because the handler may add, hide or rename items.
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  FPointPopup = QPoint(X, Y);
  // Qt fits a popup to the screen as it opens: a place computed inside the available geometry
  // is kept, and the show event puts it back should Qt have moved it.
  ensurePolished();
  const QSize Taille = sizeHint();
  FPositionVoulue = Alignment == paRight ? QPoint(X - Taille.width(), Y) : FPointPopup;
  if (PositionnementLikeBarMenu) {
    // No screen is found for a point outside them all; the menu's own screen then serves.
    const QScreen* S = QGuiApplication::screenAt(FPointPopup);
    if (!S) S = screen();
    if (S) FPositionVoulue = PositionLikeBarMenu(FPointPopup, Taille, S->availableGeometry(), Alignment);
  }
  // Tells the next show event to check the position. It stays false without bar-like placement,
  // and Qt's own fitting is then accepted.
  FPositionEnAttente = PositionnementLikeBarMenu;
  // No animation while the menu shows: put back when it closes.
  FAnimationCoupee = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  popup(FPositionVoulue);
  // If the menu did not open, no hide event will come to restore the effect, so it is done here.
  if (!isVisible() && FAnimationCoupee) {
    FAnimationCoupee = false;
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  }
}

void TQVPopupMenu::showEvent(QShowEvent* AEvent) {
  QMenu::showEvent(AEvent);
  if (FPositionEnAttente) {
    // Cleared first, so the correction is made once per Popup; a later opening by Qt itself is not
    // moved to an old position.
    FPositionEnAttente = false;
    if (pos() != FPositionVoulue) move(FPositionVoulue);
  }
}

// The mask is computed for one exact size, so it has to follow each resize. A menu that is not
// flat, or has no radius, gets its full rectangle back.
void TQVPopupMenu::resizeEvent(QResizeEvent* AEvent) {
  QMenu::resizeEvent(AEvent);
  if (Proprietes.FlatMenu && Proprietes.RayonCourbure > 0)
    setMask(RegionMenu(width(), height(), Proprietes.RayonCourbure));
  else
    clearMask();
}

void TQVPopupMenu::hideEvent(QHideEvent* AEvent) {
  QMenu::hideEvent(AEvent);
  // The handler runs while the animation is still cut.
  if (OnPopupClosed) OnPopupClosed(this);
  if (FAnimationCoupee) {
    FAnimationCoupee = false;
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  }
}

// ---- skinned ----

bool TQVSkinPopupMenu::AppliquerCouleursSkin(QWidget* AControle) {
  TQVbsSkinData* Skin = nullptr;
  // Without a control or a skin, the properties keep their present values.
  if (!AControle || !TOutilSkinnable::ChercherSkinData(ControleDe(AControle), Skin) || !Skin) return false;
  TCouleursMenu C;
  C.Degrade = Proprietes.Degrade;
  // The skin manager's menu colours, for the skin's index.
  const TRef<IGestionSkin> G = GetGestionSkin();
  bool Fait = false;
  // Looks for the skin among the first 16 indexes of the manager, since its colours are asked for
  // by index. A null manager skips the loop, and the search goes on if a matching index fails to
  // give colours.
  for (Integer I = 0; G && I < 16 && !Fait; ++I)
    if (G->GetSkinData(I) == Skin)
      Fait = Proprietes.Degrade ? G->AppliquerCouleursMenuDegrade(C, I) : G->AppliquerCouleursMenu(C, I);
  if (!Fait) return false;
  Proprietes.Color = C.Color;
  // With a gradient, the side strip takes the gradient's starting colour.
  Proprietes.BarColor = Proprietes.Degrade ? C.Color : C.BarColor;
  if (Proprietes.Degrade) Proprietes.EndGradientColor = C.EndGradientColor;
  Proprietes.BarWidth = 10;
  Proprietes.SelectedColor = C.SelectedColor;
  Proprietes.SeparatorColor = C.SeparatorColor;
  Proprietes.SelectedBorderColor = C.SelectedBorderColor;
  return true;
}

// The skin is looked up again at each opening, from the parent. It has to come before the
// inherited Popup, because it also changes BarWidth, which counts in the size used for placement.
void TQVSkinPopupMenu::Popup(int X, int Y) {
  AppliquerCouleursSkin(parentWidget());
  TQVPopupMenu::Popup(X, Y);
}

// ---- the main menu ----

TQVMainMenu::TQVMainMenu(QWidget* AParent) : QMenuBar(AParent) {
  Proprietes.SeparatorHeight = 10;
  Proprietes.BarWidth = 26;
  Proprietes.Color = 0xFFFFFF;
  Proprietes.SeparatorColor = 0x808080;
  Proprietes.SelectedBorderColor = Proprietes.SelectedColor = 0x8000000D;
  Proprietes.FontColor = 0xFFFFFF;
  Proprietes.BorderColor = 0;
  Proprietes.FlatMenu = false;
  Proprietes.FontMenuTitre = PoliceTitre();
  Proprietes.AjoutLargeur = 40;
  // Index 0 of the bar's own list is therefore the check mark, as long as no other list is set.
  FImagesPropres.Add(ImageCoche());
}

// A list supplied from outside replaces the bar's own entirely; the two are not merged.
const TImageList& TQVMainMenu::ImagesEnUsage() const { return FImages ? *FImages : FImagesPropres; }

// The bar may go while a menu loop is still open; the effects are then put back here.
TQVMainMenu::~TQVMainMenu() {
  if (FAnimationSuspendue) SuspendreAnimationMenu(false);
}

TQVPopupMenu* TQVMainMenu::AjouterMenu(const QString& ACaption) {
  auto* M = new TQVPopupMenu(this);
  M->setTitle(ACaption);
  // A copy: changing the bar's properties later does not alter the menus already added.
  M->Proprietes = Proprietes;
  addMenu(M);
  connect(M, &QMenu::aboutToShow, this, [this] { BoucleMenu(true); });
  connect(M, &QMenu::aboutToHide, this, [this] { BoucleMenu(false); });
  return M;
}

// A NotifyEnterLoop handler replaces the suspension of the effects, which is then left to it.
void TQVMainMenu::BoucleMenu(bool AEnterLoop) {
  if (NotifyEnterLoop)
    NotifyEnterLoop(AEnterLoop);
  else
    SuspendreAnimationMenu(AEnterLoop);
}

void TQVMainMenu::SuspendreAnimationMenu(bool AEnterLoop) {
  // A repeated call with the same state does nothing. Otherwise a second entry would record the
  // effects as already off, and they would never be restored.
  if (AEnterLoop == FAnimationSuspendue) return;
  FAnimationSuspendue = AEnterLoop;
  if (AEnterLoop) {
    FAnimationAvant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    FFonduAvant = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
    if (FAnimationAvant) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    if (FFonduAvant) QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
  } else {
    // Only the effects that were on at entry are turned on again.
    if (FAnimationAvant) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    if (FFonduAvant) QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
  }
}

// ---- walks ----

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const QMenu* AMenu) {
  // 0 also stands for a null menu or one without a visible item, so the result alone does not
  // prove that item 0 is visible.
  if (!AMenu) return 0;
  const auto A = AMenu->actions();
  for (int I = 0; I < A.size(); ++I)
    if (A[I]->isVisible()) return I;
  return 0;
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const QMenu* AMenu) {
  if (!AMenu) return 0;
  const auto A = AMenu->actions();
  for (int I = int(A.size()) - 1; I >= 0; --I)
    if (A[I]->isVisible()) return I;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const QMenu* AMenu, const QAction* AItem) {
  if (!AMenu || !AItem || !AItem->isVisible()) return false;
  const auto A = AMenu->actions();
  // The property is tested before visibility, so even a hidden item carrying it ends the run. For
  // A visible, B hidden and C marked, A counts as last. An action that is not in the menu starts
  // at 0, skips the loop and gives true.
  for (qsizetype I = A.indexOf(const_cast<QAction*>(AItem)) + 1; I > 0 && I < A.size(); ++I) {
    if (A[I]->property(cProprieteSaut).toBool()) return true;
    if (A[I]->isVisible()) return false;
  }
  return true;
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, int ABarWidth,
                                         bool AL2R) {
  // For a rectangle 200 wide from 0 and a strip of 26, the line runs from 30 to 198 left to right,
  // and from 2 to 170 right to left.
  const int Y = ARect.top() + ARect.height() / 2, Droite = ARect.left() + ARect.width();
  ACanvas.setPen(ACouleur);
  if (AL2R)
    ACanvas.drawLine(ARect.left() + ABarWidth + 4, Y, Droite - 2, Y);
  else
    ACanvas.drawLine(ARect.left() + 2, Y, Droite - ABarWidth - 4, Y);
}

// ---- the style's part ----

namespace {
// Null for another class of widget, which makes both style functions return false without
// measuring or drawing.
const TProprietesMenu* ProprietesDe(const QWidget* AWidget) {
  if (auto* M = dynamic_cast<const TQVPopupMenu*>(AWidget)) return &M->Proprietes;
  if (auto* B = dynamic_cast<const TQVMainMenu*>(AWidget)) return &B->Proprietes;
  return nullptr;
}

}  // namespace

bool TaillerElementMenu(const QStyleOptionMenuItem* O, const QWidget* AWidget, QSize& ATaille) {
  const TProprietesMenu* P = ProprietesDe(AWidget);
  if (!P || !O) return false;
  const bool Barre = dynamic_cast<const QMenuBar*>(AWidget) != nullptr;
  const QFontMetrics M(PoliceElementMenu(*P));
  // Qt joins caption and shortcut with a tab: "Ouvrir\tCtrl+O" gives "Ouvrir" and "Ctrl+O".
  // Without a tab the shortcut is empty and adds no width.
  const QString Texte = O->text.section(QLatin1Char('\t'), 0, 0), Raccourci = O->text.section(QLatin1Char('\t'), 1);
  if (Barre) {
    ATaille = QSize(M.horizontalAdvance(Texte) + 12, P->MenuItemHeight);
    return true;
  }
  const bool Separateur = O->menuItemType == QStyleOptionMenuItem::Separator;
  // With a strip of 26 and an added width of 40, a caption of 80 and a shortcut of 40 give 186.
  // The added width leaves room for the margins used when drawing.
  ATaille = QSize(M.horizontalAdvance(Texte) + M.horizontalAdvance(Raccourci) + P->BarWidth + P->AjoutLargeur,
                  Separateur ? P->SeparatorHeight : P->MenuItemHeight);
  return true;
}

bool DessinerElementMenu(const QStyleOptionMenuItem* O, QPainter* APainter, const QWidget* AWidget) {
  const TProprietesMenu* Pr = ProprietesDe(AWidget);
  if (!Pr || !O) return false;
  QPainter& P = *APainter;
  const auto* Menu = dynamic_cast<const QMenu*>(AWidget);
  const auto* Popup = dynamic_cast<const TQVPopupMenu*>(AWidget);
  QRect R = O->rect;
  // The style option does not carry the action, so it is found by position. On the bar it stays
  // null, and titles and custom handlers do not apply there.
  const QAction* Action = Menu ? Menu->actionAt(R.center()) : nullptr;
  const bool Barre = Menu == nullptr;
  // A drop-down of the menu bar takes the bar's own mark and its image list.
  const auto* LaBarre = AWidget ? dynamic_cast<const TQVMainMenu*>(AWidget->parentWidget()) : nullptr;
  // Only a menu whose direct parent is the bar gets an image list; in other menus an item's
  // ImageIndex has no effect.
  const TImageList* Liste = LaBarre ? &LaBarre->ImagesEnUsage() : nullptr;
  const auto* Item = dynamic_cast<const TQVMenuItem*>(Action);
  const int IndexImage = Item && Liste && Liste->IndexValide(Item->ImageIndex) ? Item->ImageIndex : -1;
  const int LargeurImage = IndexImage >= 0                         ? Liste->Width()
                           : O->maxIconWidth > 0 && !O->icon.isNull() ? O->maxIconWidth
                                                                     : -2;
  // The strip widens for a large picture: 32 pixels against a BarWidth of 26 give 34. Without a
  // picture, -2 + 2 is 0 and BarWidth decides.
  const int B = Barre ? 0 : std::max(Pr->BarWidth, LargeurImage + 2);
  const bool Titre = Action && TQVPopupMenu::EstTitre(Action);
  const bool Actif = O->state & QStyle::State_Enabled;
  // Neither a title nor a disabled item is highlighted, even under the mouse.
  const bool Choisi = (O->state & QStyle::State_Selected) && Actif && !Titre;
  const bool G2D = !LectureDroiteAGaucheMenu(AWidget);
  // The first item also paints the margin above it; the last reaches the window's bottom.
  if (Menu && Menu->actions().indexOf(const_cast<QAction*>(Action)) == TMenuUtilitaires::GetFirstVisibleMenuIndex(Menu))
    R.setTop(0);
  if (Menu && Action && TMenuUtilitaires::IsLastMenuVisible(Menu, Action)) R.setBottom(Menu->height() - 1);
  // Captures R by reference, so it paints the rectangle as it stands at the time of the call,
  // including the extensions above and the replacement made for the empty area.
  auto Fond = [&] {
    if (Barre) {
      P.fillRect(R, VersQColorSysteme(Pr->Color));
      return;
    }
    if (Pr->Degrade)
      DrawGradient(P, QRect(0, R.top(), AWidget->width(), R.height()), {Pr->Color, Pr->EndGradientColor}, true);
    else
      P.fillRect(R, VersQColorSysteme(Pr->Color));
    const int XBarre = G2D ? R.left() : R.left() + R.width() - B;
    P.fillRect(QRect(XBarre, R.top(), B, R.height()), VersQColorSysteme(Pr->BarColor));
  };
  if (O->menuItemType == QStyleOptionMenuItem::EmptyArea) {
    R = AWidget->rect();
    Fond();
    return true;
  }
  if (O->menuItemType == QStyleOptionMenuItem::Separator) {
    Fond();
    // Uses the item's own rectangle, not the extended R, so the line stays centred on the
    // separator.
    TMenuUtilitaires::Menu_DrawLineItem(P, O->rect, VersQColorSysteme(Pr->SeparatorColor), B, G2D);
    return true;
  }
  if (Choisi) {
    P.fillRect(R, VersQColorSysteme(Pr->SelectedColor));
    P.setPen(VersQColorSysteme(Pr->SelectedBorderColor));
    // drawRect covers one pixel more than the width and height it is given, hence the reduction
    // that keeps the border inside R.
    P.drawRect(R.adjusted(0, 0, -1, -1));
  } else {
    Fond();
  }
  QString Texte = O->text.section(QLatin1Char('\t'), 0, 0);
  const QString Raccourci = O->text.section(QLatin1Char('\t'), 1);
  // The handler replaces the caption only; the shortcut still comes from the item.
  if (Popup && Popup->OnCustomText && Action) Texte = Popup->OnCustomText(const_cast<QAction*>(Action));
  // Text and pictures are placed in the original rectangle; only the background uses the extended
  // one.
  const QRect Zone = O->rect;
  if (Titre) {
    P.setFont(Pr->FontMenuTitre);
    P.setPen(VersQColorSysteme(Pr->FontColor));
    // The mnemonic marker is removed because this text is drawn without mnemonic handling. A title
    // ends here, with no shortcut, check mark or picture.
    P.drawText(Zone, Qt::AlignCenter | Qt::TextSingleLine, QString(Texte).remove(QLatin1Char('&')));
    return true;
  }
  QFont F = PoliceElementMenu(*Pr);
  // In order of priority: disabled, selected, the handler's colour, then the menu's own colour.
  QColor Couleur;
  if (!Actif)
    Couleur = QColor(128, 128, 128);
  else if (Choisi)
    Couleur = VersQColorSysteme(Pr->SelectedFontColor);
  else if (Popup && Popup->OnCustomFontColorNonSelected && Action)
    Couleur = Popup->OnCustomFontColorNonSelected(const_cast<QAction*>(Action));
  else
    Couleur = VersQColorSysteme(Pr->FontColor);
  // The mere presence of this handler turns off the automatic bold of the default action, even
  // when the item is selected or disabled and the handler is not called.
  if (Popup && Popup->OnCustomStyleColorNonSelected) {
    if (Actif && !Choisi && Action) {
      const TypeStylesPolice Styles = Popup->OnCustomStyleColorNonSelected(const_cast<QAction*>(Action));
      if (Styles & spGras) F.setBold(true);
      if (Styles & spItalique) F.setItalic(true);
      if (Styles & spSouligne) F.setUnderline(true);
      if (Styles & spBarre) F.setStrikeOut(true);
    }
  } else if (Menu && Action && Menu->defaultAction() == Action) {
    F.setBold(true);
  }
  P.setFont(F);
  P.setPen(Couleur);
  // Left and right as drawn, whatever the painter's direction.
  const int Format = (G2D ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter |
                     Qt::TextSingleLine | Qt::TextShowMnemonic;
  // Left to right, the caption starts 4 pixels after the strip. Right to left, it ends at the
  // strip, and the 4 pixels cut from the top lower its centre by 2.
  if (G2D)
    P.drawText(QRect(Zone.left() + B + 4, Zone.top(), Zone.width() - B - 4, Zone.height()), Format, Texte);
  else
    P.drawText(QRect(Zone.left(), Zone.top() + 4, Zone.width() - B, Zone.height() - 4), Format, Texte);
  if (!Raccourci.isEmpty()) {
    // Measured with the font as styled above, since bold or italic changes the width. In a zone
    // 200 wide from 0, a shortcut of 40 starts at 144 left to right, and at 16 right to left.
    const int W = QFontMetrics(F).horizontalAdvance(Raccourci);
    const int XRaccourci = G2D ? Zone.left() + Zone.width() - W - 16 : Zone.left() + 16;
    P.drawText(QRect(XRaccourci, Zone.top(), W, Zone.height()), Format, Raccourci);
  }
  // Right to left, the 20 pixels hold a 16-pixel picture and a margin of 4.
  const int X = G2D ? Zone.left() + 4 : Zone.left() + Zone.width() - 20;
  // Disabled: a picture in grey.
  auto Griser = [Actif](QImage AImage) {
    if (!Actif) {
      // The image comes by value, so the one in the list keeps its colours. This format lets
      // setPixel take a colour with its transparency.
      AImage = AImage.convertToFormat(QImage::Format_ARGB32);
      for (int Y = 0; Y < AImage.height(); ++Y)
        for (int Xc = 0; Xc < AImage.width(); ++Xc) {
          // Fully transparent pixels are left alone and the others keep their alpha, so the
          // outline stays smooth.
          const QRgb C = AImage.pixel(Xc, Y);
          if (qAlpha(C)) AImage.setPixel(Xc, Y, qRgba(128, 128, 128, qAlpha(C)));
        }
    }
    return AImage;
  };
  if (IndexImage >= 0) {
    // A picture of the image list: a framed check box under it when checked, centred in height.
    if (O->checked) {
      P.setPen(Qt::black);
      // The frame covers 19 by 19 pixels, and the fill of 17 by 17 fits exactly inside it.
      P.drawRect(X - 2, Zone.top() + 1, 18, 18);
      P.fillRect(X - 1, Zone.top() + 2, 17, 17, VersQColorSysteme(Pr->CheckedColor));
    }
    const QImage& Image = Liste->Image(IndexImage);
    P.drawImage(X, Zone.top() + (Zone.height() - Image.height()) / 2, Griser(Image));
  } else if (!O->icon.isNull()) {
    // The item's own picture, its whole height filled when checked.
    const int Cote = O->maxIconWidth > 0 ? O->maxIconWidth : 16;
    // Both corners are included: a 16-pixel picture gets a fill 20 wide, 2 pixels beyond it on
    // each side.
    if (O->checked)
      P.fillRect(QRect(QPoint(X - 2, Zone.top() + 1), QPoint(X + Cote + 1, Zone.bottom() - 1)),
                 VersQColorSysteme(Pr->CheckedColor));
    O->icon.paint(&P, QRect(X, Zone.top(), Cote, Zone.height()), Qt::AlignLeft | Qt::AlignVCenter,
                  Actif ? QIcon::Normal : QIcon::Disabled);
  } else if (O->checked) {
    // The mark is drawn only for an item with no picture at all; with one, the coloured ground
    // behind the picture shows the checked state.
    P.drawImage(X, Zone.top() + 3, Griser(LaBarre ? TQVMainMenu::ImageCoche() : ImageCocheMenu()));
  }
  return true;
}

}  // namespace qv
