// The windowed program's print definitions (IDefinitionImpression), published at its start and
// removed at its stop: the counter printout of the current base on the system's printer, the
// printer check through the system's print queues, and the sending of a base to the support
// service through the window's mail screen (AMailAssistance). The server without windows
// publishes none: nothing of it prints.
#pragma once

#include <functional>

namespace qv {

void PublierDefinitionImpression(std::function<bool()> AMailAssistance);
void RetirerDefinitionImpression();

}  // namespace qv
