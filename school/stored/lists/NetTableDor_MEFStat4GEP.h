// The statistical curricula codes' stored layouts (stored name "MEFSTAT4GEP", in the single base
// file), written by the build from school/tables/lists/TableDor_MEFStat4GEP.schema; the family's
// table is in NetTableDor_MEF.h.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.enregistrement.h"
#include "school/stored/lists/NetTableDor_MEFStat4GEP.schema.h"
