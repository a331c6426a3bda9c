// The least instantiator of the product's school bases: number 0 gets the served base
// (TVltNetBaseServeur, its commands generated), any other number an auxiliary base, each over
// a school base and read and written with the product's formatters. The server uses it to open
// and create its served base while it has no instantiator of its own; it gives the bases no
// service list and publishes none to the client programs.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IInstanciateurBase;
class TMulticastEventsManager;

TRef<IInstanciateurBase> CreerInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements);

}  // namespace qv
