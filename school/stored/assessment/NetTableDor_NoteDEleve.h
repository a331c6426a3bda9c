// The students' marks' stored layouts (stored name "NOTEDELEVE", table TXiNoteDEleve, in a file
// ".NOE" of its own in this product's older bases) and their instantiator, written by the build
// from school/tables/assessment/TableDor_NoteDEleve.schema (its generated
// NetTableDor_NoteDEleve.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetNoteDEleve: IdentEleve (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_NoteDEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_NoteDEleve.schema.h"
