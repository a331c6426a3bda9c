/*
 * Deletes all communications in one guarded call, passing the option received from the guard on to
 * the service unchanged.
 */
#include "school/services/communication/AppelsGardesCommunications.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceCommunication.interface.h"

namespace qv {

bool SupprimerToutesCommunications() {
  return AppelGardeToutes(&GetServiceCommunication,
                          [](IServiceCommunication& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

}  // namespace qv
