// The sub-items' stored layout (stored name "SOUSITEM", table TXiSousItem), written by the build
// from school/tables/assessment/TableDor_SousItem.schema (its generated
// NetTableDor_SousItem.schema.h lists the layout with its size and offsets); NumeroProfesseur and
// NumeroPersonnel are both kept as numbers.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SousItem.enregistrement.h"
#include "school/stored/assessment/NetTableDor_SousItem.schema.h"
