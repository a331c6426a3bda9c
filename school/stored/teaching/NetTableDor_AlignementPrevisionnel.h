// The stored layout of next year's forecast alignments (stored name "ALIGNEMENTPREVISIONNEL", table
// TXiAlignementPrevisionnel, always in the single file), written by the build from
// school/tables/teaching/TableDor_AlignementPrevisionnel.schema (its generated
// NetTableDor_AlignementPrevisionnel.schema.h lists the layouts with their sizes and offsets).
// TNetAlignementPrevisionnel: IdentMatiere required. The table appears at 20.0.0.0 in PQV_DORVAN
// and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.enregistrement.h"
#include "school/stored/teaching/NetTableDor_AlignementPrevisionnel.schema.h"
