// Value methods of signed 32-bit integers: "INTEGER" (also "LONGINT"), four bytes, signed order,
// traced in decimal.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesInteger : public TMethodes<Integer> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const Integer& AValeur1, const Integer& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Integer& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Integer& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Integer Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
