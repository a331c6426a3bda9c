// Value methods of interfaces: "IINTERFACE" (under the GUID of IInterface), written as the
// meta-information name of the object's class ("NIL" for none) then its content in the format
// asked for, null when nil, compared by address, traced by address and by the object's own
// trace.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesInterface : public TMethodes<TRef<IInterface>> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static Boolean EstValeurNulle(const TRef<IInterface>& AValeur) { return !AValeur; }
  static TypeResultatComparaison Comparer(const TRef<IInterface>& AValeur1, const TRef<IInterface>& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(const TRef<IInterface>& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TRef<IInterface>& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static TRef<IInterface> Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
