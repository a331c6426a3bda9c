/*
 * Passes TServiceRelationClasseSessionRencontre to QV_SERVICE_LOCAL, with no operation written by
 * hand here.
 */
#include "school/services/life/ServiceRelationClasseSessionRencontre.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceRelationClasseSessionRencontre)

}  // namespace qv
