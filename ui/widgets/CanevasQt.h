// The printed pages' canvas over a QPainter: the screen preview, a picture or a PDF writer, at
// the resolution of the painter's device.
//
// A font's height becomes Qt's pixel size at the device's resolution, its orientation a rotation
// of the painter about the text's start; the pen, the brush and the font are read from the
// canvas's values at each drawing, so the primitives change them freely. Pictures are stretched
// with drawImage.
#pragma once

#include <QPainter>

#include "ui/controls/ImpressionDessin.h"

namespace qv {

class TCanevasQt : public ICanevasImpression {
 public:
  // The painter must be active; the font starts at the device's resolution.
  explicit TCanevasQt(QPainter& APainter);

  TPoliceImp& Police() override { return FPolice; }
  TTailleImp TailleTexte(const String& ATexte) override;
  TPinceauImp& Pinceau() override { return FPinceau; }
  TBrosseImp& Brosse() override { return FBrosse; }
  TTailleImp Resolution() override;
  void Polyligne(const std::vector<TPointImp>& APoints) override;
  void Polygone(const std::vector<TPointImp>& APoints) override;
  void Ellipse(const TRectImp& ARect) override;
  void RemplirRect(const TRectImp& ARect) override;
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override;
  void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) override;
  void EtirerImage(const TRectImp& ARect, const TBitmap32& AImage) override;

  // The Qt font of a canvas font on this device.
  QFont FontQt(const TPoliceImp& APolice) const;

 private:
  void AppliquerPinceau();
  void AppliquerBrosse();
  QPainter& FPainter;
  TPoliceImp FPolice;
  TPinceauImp FPinceau;
  TBrosseImp FBrosse;
};

}  // namespace qv
