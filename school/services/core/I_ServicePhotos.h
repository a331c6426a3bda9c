// The photos' remote services of the school base, declared before any service implements them:
// IServicePhotos (write and delete the photo of a student, a teacher or a staff member) and
// IServicePhotosServeur (read one photo, the photos of a class or a group as one stream, which of
// some people have one), their operations in wire order, with their getters. Each answers none
// for a list without the service: the server's own code then reads nothing and stores nothing.
// A photo travels as a serialisable stream; the stream of many photos is described with the
// photos' manager (school/services/core/UtilitaireDor_GestionPhotos.h).
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/ServicePhotos.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// One flag per number given, in the given order: a byte 0 or 1 each, a Boolean's wire form
// (std::vector<bool> holds no addressable elements).
using TTableauAvecPhoto = std::vector<Byte>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/core/ServicePhotosServeur.interface.h"
