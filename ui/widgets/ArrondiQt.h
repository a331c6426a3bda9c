// Rounded corners on Qt: the helper's region (ui/controls/QVArrondi.h) becomes the mask of a
// top-level window (the window system's region) and the clip of a child's painting, and its
// border is framed along the region's outline.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "ui/controls/QVArrondi.h"

namespace qv {

QRegion RegionQt(const TRegionArrondie& ARegion);
// The outline of the region, ALargeur pixels wide and high, inside it.
QRegion ContourRegion(const QRegion& ARegion, int ALargeur);

// The paint step of a rounded control, called at the end of its own painting. With
// APourContour, when the helper's region is to be rebuilt: the region of the widget's rectangle
// is computed, becomes the window's mask (a top-level window) or the clip of the widget's next
// paints (a child, whose corners show its parent), and the region is marked up to date. Then,
// when a border is asked and at least a pixel wide, the outline is framed in the active or
// inactive colour.
class TArrondiQt {
 public:
  TArrondiQt(QWidget* AWidget, TQVCustomArrondi& AArrondi) : FWidget(AWidget), FArrondi(AArrondi) {}
  void AppliquerArrondis(bool APourContour, QPainter& ACanvas, bool AActif);
  // The region in force (the whole rectangle before the first paint).
  QRegion Region();
  // The clip a child's painting takes before drawing.
  void Decouper(QPainter& ACanvas);

 private:
  void Recalculer();
  QWidget* FWidget;
  TQVCustomArrondi& FArrondi;
  QRegion FRegion;
  QSize FTailleRegion;
};

}  // namespace qv
