#include "school/services/communication/AppelsGardesLettres.h"

#include "school/services/communication/I_ServiceLettreEnvoyee.h"
#include "school/services/core/AppelsServicesGardes.h"

namespace qv {

bool SupprimerToutesLettresEnvoyees() {
  return AppelGardeToutes(&GetServiceLettreEnvoyee,
                          [](IServiceLettreEnvoyee& S, TypeOptionOperationTableau O) { return S.SupprimerToutes(O); });
}

}  // namespace qv
