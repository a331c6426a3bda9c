// A party told of language changes: asked before the new resource module is attached, and told
// once it is.
#pragma once

#include "core/base/Interface.h"
#include "core/systeme/ModulesRessources.h"

namespace qv {

struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = GUID("{6A839580-0498-4E00-B216-1882F1485993}");
  // Asked before the change; true accepts the module.
  virtual Boolean PreparerChangementDeLangue(THandleModule AModule) = 0;
  // Told after the module was attached to the program's modules.
  virtual void ValiderChangementDeLangue(THandleModule AModule) = 0;
};

}  // namespace qv
