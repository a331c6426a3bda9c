// The course labels by week's stored layouts (stored name "RELATIONCOURSETIQUETTE", table
// TXiRelationCoursEtiquette, in the file ".RCL" of this product's bases below 11, else in the
// single base file), written by the build from
// school/tables/timetable/TableDor_RelationCoursEtiquette.schema. The table appears at 20.0.0.0
// in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationCoursEtiquetteVLTAvant11_0_0  16 bytes  read only
//   otherwise            TNetRelationCoursEtiquette                16 bytes
//
// TypeNetRelationCoursEtiquette (packed): 0 Ident  4 IdentCours (required)  8 IdentEtiquetteCours
//   (required)  12 Semaine.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationCoursEtiquette.schema.h"
