// The year appraisals' stored layouts (stored name "APPRECIATIONANNUELLE", table
// TXiAppreciationAnnuelle, in a file ".APA" of its own in this product's older bases) and their
// instantiator, written by the build from
// school/tables/assessment/TableDor_AppreciationAnnuelle.schema (its generated
// NetTableDor_AppreciationAnnuelle.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAppreciationAnnuelle: IdentEleve (required), IdentNiveau (required). The layout below 20
// is the same. TypeNetAppreciationAnnuelleVLTAvant11_0_0 (raw, aligned): Libelle a length byte and
// 255 ANSI characters, then 3 bytes of padding; in a teacher-edition base an appraisal so marked is
// recorded as deleted by the teacher.
// The older layouts end with the history check of the appraisals (NetTableDor_Appreciation.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.enregistrement.h"
#include "school/stored/assessment/NetTableDor_AppreciationAnnuelle.schema.h"
