// The stored layouts of the subject-MEF relations of the forecast services (stored name
// "RELATIONSERVICEPREVISIONNELMATIEREMEF", table TXiRelationServicePrevisionnelMatiereMEF, always
// in the single file), written by the build from
// school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.schema (its generated
// NetTableDor_RelationServicePrevisionnelMatiereMEF.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationServicePrevisionnelMatiereMEF.schema.h"
