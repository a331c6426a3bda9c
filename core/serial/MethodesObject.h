// Value methods of object references (an uncounted IInterface*): the meta-information of the
// root class ("TOBJECT"), written as the meta-information name of the object's class ("NIL"
// for none) then its content in the format asked for, null when nil, compared by
// ComparerObjets, traced by address and by the object's own trace.
#pragma once

#include "core/serial/CustomMethodes.h"

namespace qv {

class TMethodesObject : public TMethodes<IInterface*> {
 public:
  static TRef<IMetaInfo> DeclarerMetaInfo();
  // nil; the object is freed first when ALiberer.
  static void Vider(IInterface*& AValeur, Boolean ALiberer);
  static Boolean EstValeurNulle(IInterface* const& AValeur) { return !AValeur; }
  static TypeResultatComparaison Comparer(IInterface* const& AValeur1, IInterface* const& AValeur2, Integer AMode,
                                          IInterface* AParam = nullptr);
  static String Tracer(IInterface* const& AValeur, Boolean AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(IInterface* const& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
  static IInterface* Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat);
};

}  // namespace qv
