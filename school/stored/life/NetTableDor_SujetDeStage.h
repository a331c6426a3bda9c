// The internship subjects' stored layouts (stored name "SUJETDESTAGE", table TXiSujetDeStage, in a
// file ".SJS" of its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_SujetDeStage.schema (its generated
// NetTableDor_SujetDeStage.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TNetSujetDeStageVLTAvant11_0_0: ANSI label.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SujetDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_SujetDeStage.schema.h"
