// The rows of the local service lists made alone for the tests that work below the full lists.
#include <string_view>

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  for (const TRangeeListeServices& R : RangeesListeServicesLocaux()) {
    if (!R.Creation) continue;
    if (R.Famille == TFamilleRangeeService::Vlt && std::string_view(R.Dossier) != "people") continue;
    (*R.Creation)(AListe, ANetBase, ABaseXiDor);
  }
  CreerServicesPersonnesProvisoires(AListe, ABaseXiDor);
}

}  // namespace qv
