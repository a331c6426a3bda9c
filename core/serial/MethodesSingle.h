// Value methods of singles: "SINGLE", written widened to an eight-byte double and narrowed when
// read back, null when NaN, compared with a tolerance of 1E-4, traced in the general decimal
// form.
#pragma once

#include <cmath>

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesSingle : public TMethodes<Single> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const Single& AValeur) { return std::isnan(AValeur); }
  static TypeResultatComparaison Comparer(const Single& AValeur1, const Single& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Single& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Single& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Single Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
