// The acquisition levels the students reached on the sub-items (assessment
// services): the array type IServiceRelationEleveSousItem takes, and its interface (written from
// ServiceRelationEleveSousItem.service).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.enregistrement.h"

namespace qv {

using TTypeRelationEleveSousItemDynArray = std::vector<TypeRelationEleveSousItem>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/assessment/ServiceRelationEleveSousItem.interface.h"
