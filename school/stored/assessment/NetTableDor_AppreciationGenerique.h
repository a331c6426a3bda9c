// The generic appraisals' stored layouts (stored name "APPRECIATIONGENERIQUE", table
// TXiAppreciationGenerique, in a file ".AGN" of its own in this product's older bases) and their
// instantiator, written by the build from
// school/tables/assessment/TableDor_AppreciationGenerique.schema (its generated
// NetTableDor_AppreciationGenerique.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAppreciationGenerique: IdentFamilleGenerique (required).
// TypeNetAppreciationGeneriqueVLTAvant11_0_0: Libelle (a length byte and 255 ANSI characters). In a
// teacher-edition base an appraisal so marked is recorded as deleted by the teacher.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.enregistrement.h"
#include "school/stored/assessment/NetTableDor_AppreciationGenerique.schema.h"
