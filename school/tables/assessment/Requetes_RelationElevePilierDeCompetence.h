// The query object of the students' pillar results: it keeps them with eight other competence
// tables, and has no operation of its own.
#pragma once

#include "school/tables/assessment/RequetesConservees.h"

namespace qv {

class TXiRelationElevePilierDeCompetence;
class TXiElementPilierDeCompetence;
class TXiRelationEleveElementPilier;
class TXiCompetence;
class TXiSousItem;
class TXiRelationEvaluationSousItem;
class TXiRelationEleveCompetence;
class TXiRelationEleveSousItem;
class TXiRelationPalierPilierDeCompetence;

class TRequetesRelationElevePilierDeCompetence
    : public TRequetesConservees<TRequetesXi, TXiRelationElevePilierDeCompetence, TXiElementPilierDeCompetence,
                                 TXiRelationEleveElementPilier, TXiCompetence, TXiSousItem,
                                 TXiRelationEvaluationSousItem, TXiRelationEleveCompetence, TXiRelationEleveSousItem,
                                 TXiRelationPalierPilierDeCompetence> {
 public:
  using TRequetesConservees::TRequetesConservees;
};

}  // namespace qv
