/*
 * Turns the helper's rounded shape into a QRegion, caches it with the widget size it was made for,
 * and uses it as clip, window mask and border outline. A size change or the helper's update flag
 * causes a new computation.
 */
#include "ui/widgets/ArrondiQt.h"

#include "ui/widgets/ConversionsQt.h"

namespace qv {

QRegion RegionQt(const TRegionArrondie& ARegion) {
  QRegion R;
  for (Integer Y = ARegion.Top; Y <= ARegion.Bottom; ++Y) {
    // Both ends of a row are included, hence the + 1: 3 to 7 covers 5 pixels.
    Integer G, D;
    if (ARegion.Ligne(Y, G, D)) R += QRect(G, Y, D - G + 1, 1);
  }
  return R;
}

QRegion ContourRegion(const QRegion& ARegion, int ALargeur) {
  if (ALargeur <= 0) return {};
  // A pixel is interior when the pixels ALargeur away on all four sides are in the region too. A
  // 10 × 10 square with width 1 keeps an 8 × 8 interior, leaving a one-pixel frame.
  const QRegion Interieur = ARegion & ARegion.translated(ALargeur, 0) & ARegion.translated(-ALargeur, 0) &
                            ARegion.translated(0, ALargeur) & ARegion.translated(0, -ALargeur);
  return ARegion - Interieur;
}

void TArrondiQt::Recalculer() {
  const QRect R = FWidget->rect();
  FRegion = RegionQt(TQVCustomArrondi::CalculerRegion(R.left(), R.top(), R.left() + R.width(), R.top() + R.height(),
                                                     FArrondi.GetCoinsArrondis(), FArrondi.GetRayonCourbure())) &
            QRegion(R);
  FTailleRegion = R.size();
}

QRegion TArrondiQt::Region() {
  if (FRegion.isEmpty() || FTailleRegion != FWidget->size()) Recalculer();
  return FRegion;
}

void TArrondiQt::Decouper(QPainter& ACanvas) {
  // The update flag stays set here, so that AppliquerArrondis, later in the same paint, still sees
  // it and can renew the window's mask.
  if (FArrondi.GetMAJRegion()) Recalculer();
  ACanvas.setClipRegion(Region());
}

void TArrondiQt::AppliquerArrondis(bool APourContour, QPainter& ACanvas, bool AActif) {
  if (FArrondi.GetMAJRegion() || FTailleRegion != FWidget->size()) {
    Recalculer();
    if (APourContour && FWidget->isWindow()) FWidget->setMask(FRegion);
    FArrondi.SetMAJRegion(false);
  }
  if (!FArrondi.TraitVisible()) return;
  ACanvas.save();
  ACanvas.setClipping(false);
  const QColor Couleur = VersQColor(FArrondi.CouleurTrait(AActif));
  for (const QRect& R : ContourRegion(FRegion, int(FArrondi.GetLargeurBordure()))) ACanvas.fillRect(R, Couleur);
  ACanvas.restore();
}

}  // namespace qv
