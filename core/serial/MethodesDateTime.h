// Value methods of date-times: "TDateTime", an eight-byte double, null when NaN, compared with a
// tolerance of 1E-12, traced as the date ("dd/mm/yyyy") and, unless it is midnight, the time
// ("hh:nn:ss") with the separators of the format settings.
#pragma once

#include <cmath>

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesDateTime : public TMethodes<TDateTime> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const TDateTime& AValeur) { return std::isnan(AValeur); }
  static String DateHeureEnTexte(TDateTime AValeur);
  static TypeResultatComparaison Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const TDateTime& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TDateTime& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static TDateTime Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
