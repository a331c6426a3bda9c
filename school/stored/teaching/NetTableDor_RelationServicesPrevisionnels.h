// The stored layouts of the father-son links between next year's forecast services (stored name
// "RELATIONSERVICESPREVISIONNELS", table TXiRelationServicesPrevisionnels, always in the single
// file), written by the build from
// school/tables/teaching/TableDor_RelationServicesPrevisionnels.schema (its generated
// NetTableDor_RelationServicesPrevisionnels.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationServicesPrevisionnels.schema.h"
