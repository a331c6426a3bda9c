#include "school/helpers/ProxiesServicesLocauxVlt.h"

#include "school/services/people/ClassesRangeesPersonnes.h"
#include "school/services/people/RangeesServicesLocaux.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

TProxiesServicesLocauxVlt::TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi)
    : TProxiesServicesLocauxDor(ANetBase, ABaseXi), FNetBase(ANetBase), FBaseXi(ABaseXi) {
#define QV_SERVICE_VLT(N, C) FaireRangee(u"" #C, TGenreRangeeService::NonConstruite, nullptr, ANetBase, ABaseXi);
#define QV_SERVICE_VLT_REEL(N, C, K, D) \
  FaireRangee(u"" #C, TGenreRangeeService::Construite, &CreerServiceDeRangee<K>, ANetBase, ABaseXi);
#define QV_SERVICE_VLT_PROVISOIRE(N, C, K, D) \
  FaireRangee(u"" #C, TGenreRangeeService::Provisoire, &CreerServiceDeRangee<K>, ANetBase, ABaseXi);
#include "school/services/people/ListeServicesLocaux.inc"
  CreerServicesPersonnesProvisoires(this, ABaseXi);
}

}  // namespace qv
