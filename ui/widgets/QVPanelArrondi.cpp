/*
 * Paints a plain-coloured panel clipped to rounded corners; the skinned variant takes its fill and
 * border colours from the skin, which it prepares at the start of painting.
 */
#include "ui/widgets/QVPanelArrondi.h"

#include <QPainter>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

TQVCustomPanelArrondi::TQVCustomPanelArrondi(QWidget* AParent)
    : QWidget(AParent), TControleSkinnableQt(this), FArrondi(this), FArrondiQt(this, FArrondi),
      FColor(JeuCouleursSouris().CouleurLight) {
  setFont(VersQFont(TPolice{}));
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
}

void TQVCustomPanelArrondi::SetColor(TColor ACouleur) {
  FColor = ACouleur;
  update();
}

void TQVCustomPanelArrondi::resizeEvent(QResizeEvent* AEvent) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(AEvent);
}

void TQVCustomPanelArrondi::DessinerFond(QPainter& ACanvas) { ACanvas.fillRect(rect(), VersQColor(FColor)); }

void TQVCustomPanelArrondi::paintEvent(QPaintEvent*) {
  QPainter P(this);
  // The clip comes first so that DessinerFond, which subclasses override, can fill the whole
  // rectangle; the border goes on last, over the fill.
  FArrondiQt.Decouper(P);
  DessinerFond(P);
  FArrondiQt.AppliquerArrondis(true, P, ControleActif(this));
}

void TQVSkinPanelArrondi::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  FColor = J.CouleurLight;
  FArrondi.GetCouleurBordure().SetCouleurActive(J.CouleurFoncee);
  FArrondi.GetCouleurBordure().SetCouleurInactive(J.CouleurFoncee);
  update();
}

void TQVSkinPanelArrondi::paintEvent(QPaintEvent* AEvent) {
  // Runs before the base painting, so colours changed by the skin set-up are already used in this
  // paint.
  InitSkinSiNecessaire();
  TQVCustomPanelArrondi::paintEvent(AEvent);
}

}  // namespace qv
