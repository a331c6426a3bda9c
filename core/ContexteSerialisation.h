// The serialisation context: what the formatters that read calls and commands for a base carry
// (IFormatter::SetContexte), so that what they read can reach the objects of that base.
#pragma once

#include "core/Interface.h"

namespace qv {

struct IContexteSerialisation : virtual IInterface {
  static constexpr TGUID IID = GUID("{D305F277-85A0-4F7B-BD36-090ED774B111}");
  // The object known to the context under that name (a base's stored table, the base of
  // tables under "BaseXi"); nil when none.
  virtual TRef<IInterface> GetObjet(const String& ANom) = 0;
};

}  // namespace qv
