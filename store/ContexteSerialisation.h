// The serialisation context of a stored base (the context itself is in core/).
#pragma once

#include "core/objets/ContexteSerialisation.h"

namespace qv {

class TNetBase;

// The context of a base's formatters: the base's stored data by name first, then the objects
// registered, among them "NetBase" (the base) and "BaseXi" (its in-memory base).
class TContexteSerialisationNetBase : public TContexteSerialisation {
 public:
  explicit TContexteSerialisationNetBase(TNetBase* ABase);
  TRef<IInterface> GetObjet(const String& ANom) override;
  TNetBase* GetNetBase() const { return FBase; }

 private:
  TNetBase* FBase;
};

}  // namespace qv
