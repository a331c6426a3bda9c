// The rounded panels: a panel with the rounded-corner helper (TQVCustomPanelArrondi), the same
// published for screens (TQVPanelArrondi), and the skinned one that takes its colours from the
// skin (TQVSkinPanelArrondi).
#pragma once

#include <QWidget>

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVCustomPanelArrondi : public QWidget, public TControleSkinnableQt {
 public:
  explicit TQVCustomPanelArrondi(QWidget* AParent = nullptr);
  IArrondissable* Arrondissable() override { return &FArrondi; }
  // Not skinnable unless a skinned class says so.
  ISkinnable* Skinnable() override { return nullptr; }
  TQVCustomArrondi& Arrondi() { return FArrondi; }
  TColor Color() const { return FColor; }
  void SetColor(TColor ACouleur);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  // The panel's own drawing inside the rounded clip, before the border (the plain colour here).
  virtual void DessinerFond(QPainter& ACanvas);
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  TColor FColor;
};

using TQVPanelArrondi = TQVCustomPanelArrondi;

// A skin gives the panel the set's lightest shade and both border colours its dark shade.
class TQVSkinPanelArrondi : public TQVCustomPanelArrondi {
 public:
  explicit TQVSkinPanelArrondi(QWidget* AParent = nullptr) : TQVCustomPanelArrondi(AParent) {}
  ISkinnable* Skinnable() override { return &FSkin; }

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
};

}  // namespace qv
