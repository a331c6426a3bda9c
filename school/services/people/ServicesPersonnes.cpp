// The people folder's rows of the local service lists, made alone for the tests that work below
// the full lists.
#include "school/services/people/RangeesServicesLocaux.h"

#include "school/services/people/ClassesRangeesPersonnes.h"

namespace qv {

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
#define QV_SERVICE_DOR_REEL(N, C, K, D) \
  QV_RANGEE_SERVICE_PERSONNES_##D(CreerServiceDeRangee<K>(AListe, ANetBase, ABaseXiDor);)
#define QV_SERVICE_DOR_PROVISOIRE QV_SERVICE_DOR_REEL
#define QV_SERVICE_VLT_REEL QV_SERVICE_DOR_REEL
#define QV_SERVICE_VLT_PROVISOIRE QV_SERVICE_DOR_REEL
#include "school/services/people/ListeServicesLocaux.inc"
  CreerServicesPersonnesProvisoires(AListe, ABaseXiDor);
}

}  // namespace qv
