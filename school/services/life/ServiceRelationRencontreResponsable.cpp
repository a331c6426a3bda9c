/*
 * Passes TServiceRelationRencontreResponsable to QV_SERVICE_LOCAL, with no operation written by
 * hand here.
 */
#include "school/services/life/ServiceRelationRencontreResponsable.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"

namespace qv {

QV_SERVICE_LOCAL(TServiceRelationRencontreResponsable)

}  // namespace qv
