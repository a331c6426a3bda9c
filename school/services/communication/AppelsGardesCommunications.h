// The server's own calls of the families' communications' service of the current base (the
// cleaning of a base for a new year), answering whether it went through
// (school/services/core/AppelsServicesGardes.h: one nested level, rolled back when anything is
// raised).
#pragma once

namespace qv {

// Every communication deleted (OOT_ContinuerSiErreur): false when one failed with an error or
// when anything was raised, the level then rolled back.
bool SupprimerToutesCommunications();

}  // namespace qv
