// The report cards' appraisals' stored layouts (stored name "APPRECIATION", table TXiAppreciation,
// in a file ".APS" of its own in this product's older bases) and their instantiator, written by the
// build from school/tables/assessment/TableDor_Appreciation.schema (its generated
// NetTableDor_Appreciation.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAppreciation: IdentClasse (required), Evolution (a Word: its low byte the trend, written
// back with a high byte 0). The layout below 20 is the same. TypeNetAppreciationVLTAvant11_0_0
// (raw, aligned): at 28 the text (a length byte and 255 ANSI characters) for ranks 0 to 7 and 9,
// the trend in its first byte for rank 8, neither for another rank; in a teacher-edition base an
// appraisal so marked is recorded as deleted by the teacher.
// The older layouts end with the history check: an appraisal whose student went to the history
// students is dropped silently; one whose student is found nowhere is kept with student 0 and
// every error of its record.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Appreciation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Appreciation.schema.h"
