// The query object of the students' sub-item results: it keeps the results, the sub-items, the
// competences and the pillar elements, and has no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiRelationEleveSousItem;
class TXiSousItem;
class TXiCompetence;
class TXiElementPilierDeCompetence;

class TRequetesSousItemEleve : public TRequetesConservees<TRequetesXi, TXiRelationEleveSousItem, TXiSousItem,
                                                          TXiCompetence, TXiElementPilierDeCompetence> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
