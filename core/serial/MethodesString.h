// Value methods of strings: "STRING", a byte count then the bytes in the formatter's encoding,
// null when empty, compared in French ignoring case, traced as they are.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesString : public TMethodes<String> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const String& AValeur) { return AValeur.empty(); }
  static TypeResultatComparaison Comparer(const String& AValeur1, const String& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const String& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const String& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static String Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
