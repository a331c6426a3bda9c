// The memberships of families: their stored layouts (stored name "RELATIONFAMILLE", table
// TXiRelationFamille, in a file ".RFM" of its own in this product's bases below 11 that are not
// teacher editions) and their instantiator, written by the build from
// school/tables/timetable/TableDor_RelationFamille.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationFamilleVLTAvant11_0_0  16 bytes  read only
//   other bases V < 20   TNetRelationFamilleAvantDorvan     16 bytes  read only
//   otherwise            TNetRelationFamille                17 bytes
//
// TypeNetRelationFamille (17 bytes, packed): 0 Ident  4 IdentElement (required, in the table of
//   the kind)  8 IdentFamille (required)  12 IdentSousFamille (required)
//   16 GenreFamilleElement (1 byte, FAM_Aucun 0 to FAM_Cours 7).
// The older records hold the first four fields alike and no kind.
//
// A kind outside 1 to 7, read or written, gives element 0 and "Element famille référencé
// inexistant" as the record's error (a stored byte above 7 reads as FAM_Aucun). The older kinds
// come from the family's (a family not found counting as {FAM_Aucun}): before 20 the first kind
// of the set, or the second one with the same error when the set holds two; this product before
// 11 took the teacher, else the class, else the student kind, and none (element 0, no error)
// when the set holds none of them.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationFamille.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationFamille.schema.h"
