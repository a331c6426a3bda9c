// The national curricula's stored layouts (stored name "MEFGEP", in the single base file), written
// by the build from school/tables/lists/TableDor_MEFGEP.schema; the family's table is in
// NetTableDor_MEF.h. The timetabling product below 16 names the statistical code by its text.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_MEFGEP.enregistrement.h"
#include "school/stored/lists/NetTableDor_MEFGEP.schema.h"
