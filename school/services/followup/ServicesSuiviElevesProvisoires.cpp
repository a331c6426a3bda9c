/*
 * Defines the recording services and creates them from one macro list, so that an entry added to
 * that list gets its definition and its registration together.
 */
#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "tables/BaseXi.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
void CreerServicesSuiviElevesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_)
}

}  // namespace qv
