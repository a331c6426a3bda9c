// The server component: the client/server component of the server side. It identifies and
// authenticates the connections against the users base, logs them in, authorises and routes
// their requests, and sends them the users base's changes.
#pragma once

#include "net/ClientServeur.h"
#include "net/DefinitionProtocole.h"

namespace qv {

class TQvServeur;

}  // namespace qv
