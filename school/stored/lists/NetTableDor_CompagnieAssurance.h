// The insurance companies' stored layout (stored name "COMPAGNIEASSURANCE", table
// TXiCompagnieAssurance, always in the single file, from 20.0.0.0 whatever product wrote the
// base) and its instantiator, written by the build from
// school/tables/lists/TableDor_CompagnieAssurance.schema (its generated
// NetTableDor_CompagnieAssurance.schema.h lists the layout with its size and offsets).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/stored/lists/NetTableDor_CompagnieAssurance.schema.h"
