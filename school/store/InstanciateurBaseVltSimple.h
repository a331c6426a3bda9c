// The least instantiator of the product's school bases: each number gets a school base and its
// stored base on a single file, read and written with the product's formatters. The server
// uses it to open and create its served base while it has no instantiator of its own; it gives
// the bases no service list and publishes none to the client programs.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IInstanciateurBase;
class TMulticastEventsManager;

TRef<IInstanciateurBase> CreerInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements);

}  // namespace qv
