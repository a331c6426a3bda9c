// The students' results on the items of the competence evaluations (assessment
// services): the array type IServiceRelationEvaluationEleve takes, and its interface (written from
// ServiceRelationEvaluationEleve.service).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.enregistrement.h"

namespace qv {

using TTypeRelationEvaluationEleveDynArray = std::vector<TypeRelationEvaluationEleve>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/assessment/ServiceRelationEvaluationEleve.interface.h"
