/*
 * Expands one list of services twice, once to define the recording classes and once to create
 * them, so that both steps cover the same services.
 */
#include "school/services/communication/ServicesCommunicationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_COMMUNICATION_PROVISOIRES_)


void CreerServicesCommunicationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_COMMUNICATION_PROVISOIRES_)
}

}  // namespace qv
