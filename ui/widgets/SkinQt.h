// The skin on Qt: Qt's Fusion style under a proxy of the program's own, and palettes from the
// skin's colour set. A skinned own widget (TControleSkinnableQt) holds the skin helper of
// ui/controls: it finds its skin by the lookup, lazily before its first paint, or receives it by
// the pass-down, and then takes the palette of the skin's set.
#pragma once

#include <QPalette>
#include <QProxyStyle>

#include "ui/controls/QVSkinnable.h"
#include "ui/widgets/ControleQt.h"

namespace qv {

// Window and button backgrounds the lightest shades, highlight the dark shade, mid-tones and
// shadows the middle and darkest shades, text black on white fields; disabled text the middle
// shade. Without a set ("Souris" until a skin applies its own).
QPalette PaletteDepuisJeu(const TJeuxCouleurs& AJeu);

// The program's style: Fusion's drawing, the focus frame in the skin's dark shade, and the items
// of the program's menus (ui/widgets/QVMenus.h) from their menu's properties.
class TStyleSkin : public QProxyStyle {
 public:
  TStyleSkin();
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget = nullptr) const override;
  void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                   const QWidget* AWidget = nullptr) const override;
  QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                         const QWidget* AWidget = nullptr) const override;
  int pixelMetric(PixelMetric AMetrique, const QStyleOption* AOption = nullptr,
                  const QWidget* AWidget = nullptr) const override;
};

// The base of the own widgets that take a skin.
class TControleSkinnableQt : public TControleQt {
 public:
  explicit TControleSkinnableQt(QWidget* AWidget);
  ISkinnable* Skinnable() override { return &FSkin; }
  TQVCustomSkinnable& QVSkinInformations() { return FSkin; }
  TQVbsSkinData* SkinData() { return FSkin.GetQVSkinData(); }
  // The set of the skin in use, "Souris" without one.
  TJeuxCouleurs JeuCourant();

 protected:
  // Called when a skin is applied: the palette of its set by default.
  virtual void SurInitialiseSkinData(TQVbsSkinData* ASkinData);
  // Before painting: the lookup, when no skin was received yet.
  void InitSkinSiNecessaire() { FSkin.InitSiNecessaire(); }
  TQVCustomSkinnable FSkin;
};

}  // namespace qv
