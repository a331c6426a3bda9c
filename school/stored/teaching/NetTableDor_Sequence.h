// The sequences' stored layouts (stored name "SEQUENCE", table TXiSequence, in a file ".SEQ" of its
// own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/teaching/TableDor_Sequence.schema (its generated
// NetTableDor_Sequence.schema.h lists the layouts with their sizes and offsets). The table appears
// at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise.
//
// TNetSequenceVLTAvant11_0_0: ANSI code. TNetSequenceDorAvant20_0_0: wide code.
//
// The older records: 4 CodeSequence as a length byte and 3 ANSI characters (below 11), or as a
// 16-bit length and 2 UTF-16 characters (6 bytes, PlaceDebut at 10 and DureeSequence at 14).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Sequence.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Sequence.schema.h"
