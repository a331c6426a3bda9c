// The visitor through which the referential and the bases walk their tables and nodes: True
// stops the walk.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct ITraitementInstance {
  virtual ~ITraitementInstance() = default;
  virtual Boolean TraiterInstance(TObjetInterfacable* AInstance) = 0;
};

// Goes on at every instance.
class TImplCustomTraiterInstance : public ITraitementInstance {
 public:
  Boolean TraiterInstance(TObjetInterfacable*) override { return false; }
};

// Counts the instances visited.
class TCompterInstances : public TImplCustomTraiterInstance {
 public:
  Boolean TraiterInstance(TObjetInterfacable*) override {
    ++FNombre;
    return false;
  }
  Integer FNombre = 0;
};

}  // namespace qv
