// The rows of the local service lists made alone for the tests that work below the full lists.
#include <algorithm>
#include <string_view>

#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

namespace {

// The edition's course services, which the course tests make themselves over their own bases.
constexpr std::u16string_view cServicesCoursEdition[] = {u"TServiceCoursVlt", u"TServiceRelationCoursRessource",
                                                         u"TServiceCoursDirect", u"TServiceRessourceCoursDirect",
                                                         u"TAPICoursNormal"};

}  // namespace

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  for (const TRangeeListeServices& R : RangeesListeServicesLocaux()) {
    if (!R.Creation) continue;
    if (R.Famille == TFamilleRangeeService::Vlt && std::ranges::find(cServicesCoursEdition, R.Classe) !=
                                                       std::end(cServicesCoursEdition))
      continue;
    (*R.Creation)(AListe, ANetBase, ABaseXiDor);
  }
  CreerServicesPersonnesProvisoires(AListe, ABaseXiDor);
}

}  // namespace qv
