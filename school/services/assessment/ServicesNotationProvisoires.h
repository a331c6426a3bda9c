// The assessment's recording stand-ins of I_ServicesNotationProvisoires.h: each operation records
// its name and its number, duration and date arguments and changes nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "school/services/assessment/I_ServicesNotationProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_NOTATION_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

// The recording stand-ins of I_ServicesNotationProvisoires.h, registered in AListe over ABase, each
// unless the list already has a service under its GUID (those over their tables are made by their
// rows of the local service lists).
void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
