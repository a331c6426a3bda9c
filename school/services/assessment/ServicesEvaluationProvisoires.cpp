/*
 * One list macro drives both the definitions at namespace level and the creation calls, which
 * keeps the two in step; the function body never names its own parameters itself.
 */
#include "school/services/assessment/ServicesEvaluationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_EVALUATION_PROVISOIRES_)

void CreerServicesEvaluationProvisoires([[maybe_unused]] TListeProxiesServicesInvocables* AListe,
                                        [[maybe_unused]] TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_EVALUATION_PROVISOIRES_)
}

}  // namespace qv
