// Value methods of durations: "TypeDuree", the eight-byte day count, null when undefined (NaN),
// compared with the tolerance of durations in every mode, traced in their diagnostic form.
#pragma once

#include "core/serial/CustomMethodes.h"
#include "core/objets/Duree.h"

namespace qv {

class TMethodesDuree : public TMethodes<TypeDuree> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const TypeDuree& AValeur) { return AValeur.EstIndefinie(); }
  static TypeResultatComparaison Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const TypeDuree& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static TypeDuree Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
