// Value methods of signed 64-bit integers: "INT64", eight bytes, signed order, traced in decimal.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesInt64 : public TMethodes<Int64> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const Int64& AValeur1, const Int64& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Int64& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Int64& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Int64 Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
