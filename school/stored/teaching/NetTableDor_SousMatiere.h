// The stored layouts of the sub-subjects (stored name "SOUSMATIERE", table TXiSousMatiere, in a
// file ".SSM" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/teaching/TableDor_SousMatiere.schema (its generated
// NetTableDor_SousMatiere.schema.h lists the layouts with their sizes and offsets), and the
// instantiator that picks one.
//
// TypeNetSousMatiere: IdentMatiereMere (required).
// TypeNetSousMatiereVLTAvantDorvan: the label at 8 as TypeChaineCourte20 (a 16-bit length and
//   20 UTF-16 units, 42 bytes). TypeNetSousMatiereVLTAvant11_0_0 (raw, aligned): the label at 8
//   as a length byte and 20 ANSI characters, SuppressionClient at 29, 30..31 padding; in a
//   teacher-edition base a sub-subject so marked is recorded as deleted by the teacher.
// An older label whose length passes its field is an error of that record, the label cut there.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_SousMatiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_SousMatiere.schema.h"
