/*
 * Deletes every sent letter by giving AppelGardeToutes the service's getter and a lambda that
 * makes the one call.
 */
#include "school/services/communication/AppelsGardesLettres.h"

#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/core/AppelsServicesGardes.h"

namespace qv {

bool SupprimerToutesLettresEnvoyees() {
  // The getter goes by address, uncalled, so obtaining the service is left to AppelGardeToutes,
  // which also supplies O.
  return AppelGardeToutes(&GetServiceLettreEnvoyee,
                          [](IServiceLettreEnvoyee& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

}  // namespace qv
