#include "school/services/assessment/ServicesNotationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)

void CreerServicesNotationProvisoires([[maybe_unused]] TListeProxiesServicesInvocables* AListe,
                                      [[maybe_unused]] TBaseXi* ABase) {
  // Expands the same list as the definitions above, so a service added to the list is covered in
  // both places.
  QV_CREER_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
}

}  // namespace qv
