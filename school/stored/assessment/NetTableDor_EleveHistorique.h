// The former students' stored layout (stored name "ELEVEHISTORIQUE", table TXiEleveHistorique,
// always in the single file) and its instantiator, written by the build from
// school/tables/assessment/TableDor_EleveHistorique.schema: every field, packed, 24 bytes.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/stored/assessment/NetTableDor_EleveHistorique.schema.h"
