// The sequence grids' stored layouts (stored name "SEQUENCEGRILLE", table TXiSequenceGrille, in a
// file ".SQG" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/teaching/TableDor_SequenceGrille.schema
// (its generated NetTableDor_SequenceGrille.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every
// version otherwise.
//
// A timetabling-product base of 16 to 19 thus reads its grids in the current layout while its
// sequences take the 18-byte one.
//
// TypeNetSequenceGrille: AffichageSequence (2 Booleans). The older records: 4 Nom as a 16-bit
// length and 3 UTF-16 characters (8 bytes), the display choices at 12; below 11, 0 the grid's place
// (read as the ident), 4 Nom as a length byte and 2 ANSI characters, 7 the display choices, 3 bytes
// of padding.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_SequenceGrille.enregistrement.h"
#include "school/stored/teaching/NetTableDor_SequenceGrille.schema.h"
