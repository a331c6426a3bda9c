// The course labels by week's stored layouts (stored name "RELATIONCOURSETIQUETTE", table
// TXiRelationCoursEtiquette, in the file ".RCL" of this product's bases below 11, else in the
// single base file), written by the build from
// school/tables/timetable/TableDor_RelationCoursEtiquette.schema (its generated
// NetTableDor_RelationCoursEtiquette.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetRelationCoursEtiquette: IdentCours (required), IdentEtiquetteCours (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationCoursEtiquette.schema.h"
