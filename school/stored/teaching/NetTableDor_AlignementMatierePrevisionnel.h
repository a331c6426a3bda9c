// The stored layout of the subject lines of next year's forecast alignments (stored name
// "ALIGNEMENTMATIEREPREVISIONNEL", table TXiAlignementMatierePrevisionnel, always in the single
// file), written by the build from
// school/tables/teaching/TableDor_AlignementMatierePrevisionnel.schema (its generated
// NetTableDor_AlignementMatierePrevisionnel.schema.h lists the layouts with their sizes and
// offsets). TNetAlignementMatierePrevisionnel: IdentMatiere and IdentAlignementPrev required. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.enregistrement.h"
#include "school/stored/teaching/NetTableDor_AlignementMatierePrevisionnel.schema.h"
