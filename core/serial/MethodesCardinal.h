// Value methods of unsigned 32-bit integers: "CARDINAL" (also "LONGWORD", "LONGCARD", "UINT32"),
// four bytes, unsigned order, traced in decimal.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesCardinal : public TMethodes<Cardinal> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const Cardinal& AValeur1, const Cardinal& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Cardinal& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Cardinal& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Cardinal Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
