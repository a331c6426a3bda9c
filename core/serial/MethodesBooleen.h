// Value methods of Booleans: "BOOLEAN", one byte, false before true, traced TRUE or FALSE.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesBooleen : public TMethodes<Boolean> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(const Boolean& AValeur1, const Boolean& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const Boolean& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const Boolean& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static Boolean Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
