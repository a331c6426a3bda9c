// The items of the competence evaluations, each a sub-item or a competence (assessment
// services): the array type IServiceRelationEvaluationSousItem takes, and its interface (written from
// ServiceRelationEvaluationSousItem.service).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.enregistrement.h"

namespace qv {

using TTypeRelationEvaluationSousItemDynArray = std::vector<TypeRelationEvaluationSousItem>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/assessment/ServiceRelationEvaluationSousItem.interface.h"
