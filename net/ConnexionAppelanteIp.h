// The server's TCP connection whose network order this thread is processing.
#pragma once

#include "services/DefinitionProtocole.h"

namespace qv {

// Its record where the connected clients' table keeps it, valid until that table changes; nil
// outside an order received from a connection, and for a UDP peer.
const TypeClientIP* ClientConnexionAppelante();

}  // namespace qv
