// The stored layouts of next year's forecast services (stored name "SERVICEPREVISIONNEL", table
// TXiServicePrevisionnel, always in the single file), written by the build from
// school/tables/teaching/TableDor_ServicePrevisionnel.schema (its generated
// NetTableDor_ServicePrevisionnel.schema.h lists the layouts with their sizes and offsets); the
// timetabling product's layout before 16 does not read a group count and a modality, its discipline
// is required, the one without name read as none. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ServicePrevisionnel.schema.h"
