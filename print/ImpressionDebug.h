// The debug traces of the report's zones, drawn when the report's DebugTrace option is set:
// dash-dot frames and segments with their labels. Each restores the pen and font it changed.
#pragma once

#include "ui/controls/ImpressionDessin.h"

namespace qv {

class TTraceDebug {
 public:
  TTraceDebug() = delete;
  // The rectangle with a dash-dot pen in the colour, then its label when there is one.
  static void TraceZone(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, const String& ATexte);
  // The label centred in the rectangle in the colour, from 60 points shrunk to fit down to 5
  // pixels, cut with "." when still too long.
  static void TraceTexte(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, const String& ATexte);
  // A dash-dot segment and, when there is a text, its label in a band one text height high
  // along the segment, above it or below it.
  static void TraceTrait(ICanevasImpression& ACanvas, Integer AX1, Integer AY1, Integer AX2, Integer AY2,
                         TColor AColor, const String& ATexte, bool ATexteDessous);
  static void TracerRectangle(ICanevasImpression& ACanvas, Integer ALeft, Integer ATop, Integer ARight,
                              Integer ABottom, TColor AColor);
};

}  // namespace qv
