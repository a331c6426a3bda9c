// The speed button of the home page: a button drawn by the program, with a glyph (a strip of up
// to four pictures: up, disabled, down, exclusive) and a caption each placed by its own alignment
// and margins, a background colour per state, two nested bevels and an optional one-pixel border.
// Buttons of one non-zero group under one parent behave as radio buttons that stay down. Enter
// clicks the Default button of its window and Escape the Cancel one; a click gives its
// ModalResult to its dialog.
//
// Each state's picture is built once from the strip and kept in Qt's pixmap cache, under the
// strip, the state and the picture's size.
//
// Linked to an action, the button takes its text, state, visibility and hint, runs it when
// clicked unless the button has its own handler, and, while its glyph is empty, takes the
// action's picture as glyph: the picture's size, drawn over magenta.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QPointer>

#include <functional>

#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

enum class TKrTButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TKrTButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };
enum TKrTButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum class TKrTBorderStyle { bsNone, bsSingle };

// What the glyph and caption are placed from.
struct TDispositionKrt {
  QSize Client, Glyphe;  // the glyph 0 × 0 without pictures
  bool TexteVide = false;
  TKrTButtonLayout Layout = TKrTButtonLayout::blGlyphLeft;
  TKrTButtonAlign GlyphAlign = TKrTButtonAlign::baCenter, CaptionAlign = TKrTButtonAlign::baCenter;
  int CaptionHorizMargin = -1, CaptionVertMargin = -1, GlyphHorizMargin = -1, GlyphVertMargin = -1, Spacing = 4;
  bool DroiteAGauche = false;
  QPoint Origine, Decalage;  // the client's origin and the pressed content's offset
};
struct TPlacementKrt {
  QPoint Glyphe;
  QRect Texte;
};
// The glyph's position and the caption's rectangle; AMesure gives the caption's size when laid
// out in that width.
TPlacementKrt PlacerSpeedButton(const TDispositionKrt& D, const std::function<QSize(int ALargeur)>& AMesure);

class TKrtSpeedButton : public QAbstractButton {
 public:
  explicit TKrtSpeedButton(QWidget* AParent = nullptr);
  ~TKrtSpeedButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  TColor BevelInnerLightColor = 0x80000014, BevelInnerShadowColor = 0x80000010, BevelOuterLightColor = 0x80000014,
         BevelOuterShadowColor = 0x80000010;
  int BevelInnerWidth = 0, BevelOuterWidth = 1;
  TKrTBorderStyle BorderStyle = TKrTBorderStyle::bsSingle;
  bool Cancel = false;
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur);
  TColor ColorBtn[4] = {0x8000000F, 0x8000000F, 0x8000000F, 0x8000000F};
  TColor GlyphTransparentColor() const { return FTransparente; }
  void SetGlyphTransparentColor(TColor AValeur);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int AValeur);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  bool Flat = false;
  const QImage& Glyph() const { return FGlyph; }
  // Clears the pictures; a strip whose width is a multiple of its height gives NumGlyphs
  // width / height, or 1 past 4.
  void SetGlyph(const QImage& AGlyph);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int AValeur);  // above 4 taken as 4, below 1 as 1
  TKrTButtonLayout Layout = TKrTButtonLayout::blGlyphLeft;
  TKrTButtonAlign GlyphAlign = TKrTButtonAlign::baCenter, CaptionAlign = TKrTButtonAlign::baCenter;
  Qt::Alignment CaptionAlignment = Qt::AlignLeft;
  // The margins from the edges, -1 or more: a lower value is refused.
  int CaptionHorizMargin() const { return FMarges[0]; }
  int CaptionVertMargin() const { return FMarges[1]; }
  int GlyphHorizMargin() const { return FMarges[2]; }
  int GlyphVertMargin() const { return FMarges[3]; }
  void SetCaptionHorizMargin(int AValeur) { SetMarge(0, AValeur); }
  void SetCaptionVertMargin(int AValeur) { SetMarge(1, AValeur); }
  void SetGlyphHorizMargin(int AValeur) { SetMarge(2, AValeur); }
  void SetGlyphVertMargin(int AValeur) { SetMarge(3, AValeur); }
  int Spacing = 4;  // -1: from the margins
  int ModalResult = 0;
  bool Transparent = true;
  bool WithFontDisabled = true;
  bool WordWrap = false;
  std::function<void(TKrtSpeedButton*)> OnClick, OnDblClick;

  QAction* Action() const { return FAction; }
  void SetAction(QAction* AAction);

  TKrTButtonState Etat() const { return FEtat; }
  // The picture of a state, built from the strip (none for an empty strip).
  QImage ImageEtat(TKrTButtonState AEtat) const;
  // The caption's rectangle and the glyph's position as painted.
  TPlacementKrt Placement() const;
  void Click();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void nextCheckState() override {}

 private:
  void SetMarge(int AIndex, int AValeur);
  void PrevenirGroupe();
  void SuivreFenetre();
  void ActionChangee();
  bool FAllowAllUp = false, FDefault = false, FDown = false, FSurvol = false, FGlisse = false, FCacheParAction = false;
  int FGroupIndex = 0, FNumGlyphs = 1;
  int FMarges[4] = {-1, -1, -1, -1};
  TColor FTransparente = 0x008080;  // olive
  TKrTButtonState FEtat = bsUp;
  QImage FGlyph;
  QPointer<QWidget> FFenetreSuivie;
  QPointer<QAction> FAction;
  QMetaObject::Connection FLienAction;
};

}  // namespace qv
