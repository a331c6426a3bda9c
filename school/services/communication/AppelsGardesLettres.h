// The server's own guarded calls of the sent letters' service (school/services/core/AppelsServicesGardes.h):
// a Boolean, one nested level of the current base undone when anything is raised.
#pragma once

namespace qv {

// Every sent letter deleted (IServiceLettreEnvoyee.SupprimerToutes, past the failing ones): false
// when one failed or when the call raised.
bool SupprimerToutesLettresEnvoyees();

}  // namespace qv
