// The memberships of families: their stored layouts (stored name "RELATIONFAMILLE", table
// TXiRelationFamille, in a file ".RFM" of its own in this product's bases below 11 that are not
// teacher editions) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationFamille.schema (its generated
// NetTableDor_RelationFamille.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
// TypeNetRelationFamille: IdentElement (required, in the table of the kind), IdentFamille
// (required), IdentSousFamille (required), GenreFamilleElement (1 byte, FAM_Aucun 0 to FAM_Cours
// 7). The older records hold the first four fields alike and no kind.
//
// A kind outside 1 to 7, read or written, gives element 0 and "Element famille référencé
// inexistant" as the record's error (a stored byte above 7 reads as FAM_Aucun). The older kinds
// come from the family's (a family not found counting as {FAM_Aucun}): before 20 the first kind
// of the set, or the second one with the same error when the set holds two; this product before
// 11 took the teacher, else the class, else the student kind, and none (element 0, no error)
// when the set holds none of them.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationFamille.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationFamille.schema.h"
