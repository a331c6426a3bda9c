// Value methods of doubles: "REAL" (also "DOUBLE"), eight bytes, null when NaN, compared with a
// tolerance of 1E-12 (core/objets/AttributsRTTI.h), traced in the general decimal form.
#pragma once

#include <cmath>

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesReal : public TMethodes<Double> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const Double& AValeur) { return std::isnan(AValeur); }
  static TypeResultatComparaison Comparer(const Double& AValeur1, const Double& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Double& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Double& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Double Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
