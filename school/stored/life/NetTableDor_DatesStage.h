// The internships' date ranges' stored layout (stored name "DATESSTAGE", table TXiDatesStage,
// always in the single base file, from 20.0.0.0 whatever the product), written by the build from
// school/tables/life/TableDor_DatesStage.schema (its generated NetTableDor_DatesStage.schema.h
// lists the layout with its size and offsets); in TNetDatesStage IdentStage is required. An older
// base's ranges come from its internships (NetTableDor_Stage.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_DatesStage.enregistrement.h"
#include "school/stored/life/NetTableDor_DatesStage.schema.h"
