// The creation settings of a new empty base: what a client asks a base to be made with. A
// settings object travels as a serialisable object (its class name, then its content in the
// complete form); the creation hands it the new base once its tables are empty and before its
// initial articles are completed, so that it fills what it settles.
//
// The settings known here carry nothing of their own: the base is made as any new base of the
// running version.
#pragma once

#include "core/serial/ObjetSerialisable.h"

namespace qv {

class TNetBase;

struct IParametrageCreationBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}");
  // Fills the new base (its tables empty, its initial articles not yet completed).
  virtual void InitialiserBase(TNetBase* ANetBase) = 0;
};

class TParametrageCreationBase : public TObjetSerialisable, public virtual IParametrageCreationBase {
  QV_CLASSE(TParametrageCreationBase)
  QV_INTERFACES(TObjetSerialisable, IParametrageCreationBase)
 public:
  // Always held through its interface: the lifetime is counted whatever the flag.
  explicit TParametrageCreationBase(bool = true) : TObjetSerialisable(true) {}
  void InitialiserBase(TNetBase*) override {}
};

// Settings read from a formatter (complete form): nil for "NIL"; a read error when the object
// read does not answer IParametrageCreationBase (it is freed).
TRef<IParametrageCreationBase> LireParametrageCreationBase(IFormatter* AFormatter);
// The settings as an object, "NIL" for none.
void EcrireParametrageCreationBase(IFormatter* AFormatter, IParametrageCreationBase* AParametrage);

}  // namespace qv
