// The students' results on the pillar elements (assessment
// services): the array type IServiceRelationEleveElementPilier takes, and its interface (written from
// ServiceRelationEleveElementPilier.service).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.enregistrement.h"

namespace qv {

using TTypeRelationEleveElementPilierDynArray = std::vector<TypeRelationEleveElementPilier>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/assessment/ServiceRelationEleveElementPilier.interface.h"
