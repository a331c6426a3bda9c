// The bevelled panel: a container whose outer and inner bevels each have their own light and
// shadow colours, with a plain band between them, its own colour while disabled, and a caption.
// Its children are laid out inside the frame; enabling or disabling it gives every child the
// panel's state.
#pragma once

#include <QWidget>

#include <functional>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

class TKrTCustomPanel : public QWidget {
 public:
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
  enum TBorderStylePanel { bsPanelNone, bsPanelSingle };

  explicit TKrTCustomPanel(QWidget* AParent = nullptr);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment AValeur);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut AValeur);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut AValeur);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int AValeur);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AValeur);
  TBorderStylePanel BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStylePanel AValeur);
  TColor BevelInnerLightColor() const { return FCouleurs[0]; }
  void SetBevelInnerLightColor(TColor A) { SetCouleur(0, A); }
  TColor BevelInnerShadowColor() const { return FCouleurs[1]; }
  void SetBevelInnerShadowColor(TColor A) { SetCouleur(1, A); }
  TColor BevelOuterLightColor() const { return FCouleurs[2]; }
  void SetBevelOuterLightColor(TColor A) { SetCouleur(2, A); }
  TColor BevelOuterShadowColor() const { return FCouleurs[3]; }
  void SetBevelOuterShadowColor(TColor A) { SetCouleur(3, A); }
  TColor DisabledColor() const { return FCouleurs[4]; }
  void SetDisabledColor(TColor A) { SetCouleur(4, A); }
  TColor Color() const { return FCouleurs[5]; }
  void SetColor(TColor A) { SetCouleur(5, A); }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  // Ampersands of the caption show as themselves.
  bool AfficherEsperluettes = false;
  bool Locked = false;
  // The total frame width: the band, each bevel that is not bvNone, and 1 with a single border.
  int LargeurCadre() const { return FLargeurCadre; }
  std::function<void(TKrTCustomPanel*)> OnPreResize, OnPostResize;

  // The painting onto a painter (what a paint event does).
  void Peindre(QPainter& ACanvas);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void SetCouleur(int AIndex, TColor ACouleur);
  void CadreChange();
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
  int FBevelWidth = 1, FBorderWidth = 0, FLargeurCadre = 1;
  TBorderStylePanel FBorderStyle = bsPanelNone;
  // Inner light, inner shadow, outer light, outer shadow, disabled, colour.
  TColor FCouleurs[6] = {clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow, clBtnFace, clBtnFace};
  QString FCaption;
};

using TKrTPanel = TKrTCustomPanel;

// A 3-D frame of AEpaisseur on ARect (narrowed by it): the top and left sides in AHaut, the
// bottom and right sides in ABas (the top-right and bottom-left corners too).
void Cadre3D(QPainter& ACanvas, QRect& ARect, const QColor& AHaut, const QColor& ABas, int AEpaisseur);

}  // namespace qv
