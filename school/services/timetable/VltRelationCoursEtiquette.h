// The server's own calls of the course-labels-by-week service of the current base: each false
// when the service is missing or raises, nothing then changed.
#pragma once

#include "core/base/Types.h"

namespace qv {

// Pins the label on the course for that week and makes the new row the current one of the
// labels-by-week table.
bool CreerRelationCoursEtiquette(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine);
bool SupprimerRelationCoursEtiquette(Cardinal ANumeroRelation);
// Nothing to do for an empty array; false when any row could not be deleted.
bool SupprimerTableauRelationsCoursEtiquette(const TCardinalDynArray& ARelations);

}  // namespace qv
