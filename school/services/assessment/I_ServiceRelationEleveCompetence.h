// The students' results on the competences (assessment services): the array type
// IServiceRelationEleveCompetence takes, and its interface (written from
// ServiceRelationEleveCompetence.service). The people's cascades (a teacher's or a staff member's
// deletion, a teacher moved to the history) call it (ServicesResultatsCompetences.h).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.enregistrement.h"

namespace qv {

using TTypeRelationEleveCompetenceDynArray = std::vector<TypeRelationEleveCompetence>;

}  // namespace qv

// The interface, over the types above.
#include "school/services/assessment/ServiceRelationEleveCompetence.interface.h"
