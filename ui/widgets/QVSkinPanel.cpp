/*
 * Sizes and paints the panel, raising its events around each step, and takes its background colour
 * from the skin.
 */
#include "ui/widgets/QVSkinPanel.h"

#include <QPainter>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

TQVCustomSkinPanel::TQVCustomSkinPanel(QWidget* AParent)
    : QWidget(AParent), TControleSkinnableQt(this), FTransmetteur(this), FColor(JeuCouleursSouris().CouleurLight) {}

void TQVCustomSkinPanel::Retailler(int ALargeur, int AHauteur) {
  // While loading, only the size changes: neither hook runs.
  if (FEnLecture) {
    resize(ALargeur, AHauteur);
    return;
  }
  PreResize();
  resize(ALargeur, AHauteur);
  PostResize();
}

void TQVCustomSkinPanel::InitSkinData(TQVbsSkinData* ASkinData) {
  FColor = ASkinData->GetSkinJeuxCouleurs().CouleurLight;
  update();
  if (OnPostInitSkinData) OnPostInitSkinData(this);
}

void TQVCustomSkinPanel::paintEvent(QPaintEvent*) {
  InitSkinSiNecessaire();
  {
    QPainter P(this);
    P.fillRect(rect(), VersQColor(FColor));
  }
  // The painter above is already closed, so a handler may open its own on the panel.
  if (OnPaint) OnPaint(this);
}

}  // namespace qv
