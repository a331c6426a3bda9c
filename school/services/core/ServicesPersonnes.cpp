// The rows of the local service lists made alone for the tests that work below the full lists.
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
    if (R.Creation) (*R.Creation)(AListe, ANetBase, ABaseXiDor);
  CreerServicesPersonnesProvisoires(AListe, ABaseXiDor);
}

}  // namespace qv
