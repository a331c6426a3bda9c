// The comparison protocol of objects: an object that knows how to compare itself with another
// implements IComparable; ComparerObjets compares any two objects, by that protocol when one of
// them follows it, else by address.
//
// Results are -1, 0 or 1 (TypeResultatComparaison has room for -2..2). Mode 1 asks for the
// reverse order; every other mode for the natural order.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

using TypeResultatComparaison = ShortInt;

struct IComparable : virtual IInterface {
  static constexpr TGUID IID = GUID("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual TypeResultatComparaison ComparerAvec(IInterface* AObjet, Integer AMode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
  QV_CLASSE(TCustomComparable)
  QV_INTERFACES(TObjetInterfacable, IComparable)
 public:
  using TObjetInterfacable::TObjetInterfacable;

  // AObjet1's ComparerAvec(AObjet2) when AObjet1 is comparable; else the negation of
  // AObjet2's ComparerAvec(AObjet1) when AObjet2 is; else ComparerAdresses.
  static TypeResultatComparaison ComparerObjets(IInterface* AObjet1, IInterface* AObjet2, Integer AMode);
};

// The order of the two objects' addresses (nil first), reversed for mode 1. An object is the
// same whichever of its interfaces points to it.
TypeResultatComparaison ComparerAdresses(IInterface* AObjet1, IInterface* AObjet2, Integer AMode);

}  // namespace qv
