// The push button of the screens: drawn from the skin's colour set (the rectangle of its state
// and the font colour of its state; disabled in the set's CouleurMoyen1), or in the default look
// when no skin is found. It answers Enter as the window's active default and Escape as its cancel
// button, may latch down in a radio group of its parent, and its width may follow its caption,
// keeping its alignment group (buttons of one parent packed left or right) flush. Linked to an
// action, it shows the action's caption, state and hint, and a click runs the action.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QPointer>

#include <functional>
#include <optional>

#include "core/objets/StylesTexte.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

enum TbsButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// The side a group of buttons is aligned on: taLeftJustify or taRightJustify.
using TLeftRight = TAlignment;

class TQVbsSkinButton : public QAbstractButton, public TControleSkinnableQt {
 public:
  explicit TQVbsSkinButton(QWidget* AParent = nullptr);
  ~TQVbsSkinButton() override;

  String Caption() const { return DepuisQStringBouton(text()); }
  void SetCaption(const String& ACaption);
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur);
  bool Cancel = false;
  Integer ModalResult = 0;
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool AValeur);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  bool AllowAllUp = false;
  Integer GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer AValeur);
  // With the skin's size, the skin's drawing keeps its rounded shape; without, it fills the
  // whole button.
  bool UseSkinSize = true;
  const QImage& Glyph() const { return FGlyph; }
  void SetGlyph(const QImage& AGlyph);
  Integer NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(Integer AValeur);
  Integer Margin() const { return FMargin; }
  void SetMargin(Integer AValeur);
  Integer Spacing() const { return FSpacing; }
  void SetSpacing(Integer AValeur);
  TbsButtonLayout Layout() const { return FLayout; }
  void SetLayout(TbsButtonLayout AValeur);
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  void SetGroupeAlignement(TLeftRight AValeur);
  Integer GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(Integer AValeur);
  TPolice Police;
  std::function<void(TQVbsSkinButton*)> OnClick;
  // The action the button is linked to, none by default: the caption, enabled state, visibility
  // and hint follow the action's, and its icon becomes the glyph while the button has none. A
  // click runs the action unless the client gave the button its own OnClick (the link never
  // gives the button a handler of the action's). The link ends with the action.
  QAction* Action() const { return FAction; }
  void SetAction(QAction* AAction);

  // The skin's button element, looked up once for each skin the button receives: the font the
  // skin draws buttons in (which the button's font takes, name, size and style, where they
  // differ) and the caption's colour in each state, disabled in the set's CouleurMoyen1.
  struct TElementSkinBouton {
    TPolice Police;
    TColor CouleurNormale = clNoir, CouleurSurvol = clNoir, CouleurEnfonce = clNoir, CouleurInactive = clNoir;
  };
  static TPolice PoliceElementSkin();
  // The element found for the skin in use; none before the lookup or without a colour set.
  const std::optional<TElementSkinBouton>& ElementSkin() const { return FElement; }

  bool ActifParDefaut() const { return FActifParDefaut; }
  bool SourisDedans() const { return FSourisDedans; }
  // The caption's width in the button's font + 30 (+ 60 past 25 characters), at least 75.
  Integer LargeurIdeale() const;
  // The click as a key or the mouse gives it: the window's result (with CanFocused), then OnClick.
  virtual void DeclencherClic();

  // Where the glyph and the caption go in a rectangle, and which glyph of the strip (from 1).
  struct TPlacement {
    QPoint Glyphe, Texte;
  };
  static TPlacement PlacerGlyphe(const QRect& A, QSize AGlyphe, QSize ATexte, TbsButtonLayout ALayout, int AMargin,
                                 int ASpacing, bool ADown);
  static int IndexGlyphe(bool AActif, bool ASourisDedans, bool ADown, int ANumGlyphs);
  // Whether it is drawn pressed.
  bool AfficheEnfonce() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override { mousePressEvent(AEvent); }
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;
  void nextCheckState() override {}
  // A skin received: the element is looked up again.
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  static String DepuisQStringBouton(const QString& A) { return A.toStdU16String(); }
  void AppliquerLargeurAuto();
  void Realigner();
  void SurFocusChange(QWidget* ANouveau);
  void SuivreFenetre();
  void ActionChangee();
  void ChercherElementSkin(TQVbsSkinData* ASkinData);
  bool FDefault = false, FActifParDefaut = false, FCanFocused = true, FDown = false, FSourisDedans = false;
  bool FPressant = false, FPresseEnfonce = false, FCharteGraphique = true;
  Integer FGroupIndex = 0, FNumGlyphs = 1, FMargin = -1, FSpacing = 0, FGroupeAlignementIndex = -1;
  TbsButtonLayout FLayout = blGlyphLeft;
  TLeftRight FGroupeAlignement = taRightJustify;
  QImage FGlyph;
  QWidget* FFenetreSuivie = nullptr;
  QPointer<QAction> FAction;
  bool FCacheParAction = false;
  QMetaObject::Connection FLienAction;
  QMetaObject::Connection FLienFocus;
  std::optional<TElementSkinBouton> FElement;
  bool FMontre = false;
};

// The window region of a skinned control of that size: mode 0 a rectangle with corners rounded
// by 5 × 5 ellipses, mode 1 (combo boxes) small cut corners on the left and larger ones on the
// right, any other mode the whole rectangle.
QRegion CreerRegionSkin(int ALargeur, int AHauteur, int AMode);
// A dotted frame along the rectangle's edge, one pixel in two from the top-left corner
// clockwise (the first one set when AFirstDot).
void DessinerRectangleFocus(QPainter& ACanvas, const QRect& ARect, const QColor& ACouleur, bool AFirstDot);

}  // namespace qv
