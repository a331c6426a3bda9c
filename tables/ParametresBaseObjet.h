// The base class of a base's parameter objects (one object per group of settings of the
// school). The base of tables owns them in a list and gives each its publisher; the machinery
// that makes their changes transactional and persistent builds on this class.
#pragma once

#include "core/ObjetInterfacable.h"

namespace qv {

class TPublisherParametresBase;

class TParametresBase : public TObjetInterfacable {
 public:
  // Not self-destroying: the base frees it.
  TParametresBase() : TObjetInterfacable(false) {}

  TPublisherParametresBase* GetPublisher() const noexcept { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) noexcept { FPublisher = APublisher; }

 private:
  TPublisherParametresBase* FPublisher = nullptr;
};

}  // namespace qv
