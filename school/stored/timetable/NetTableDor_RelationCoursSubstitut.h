// The substitute courses' stored layouts (stored name "RELATIONCOURSSUBSTITUT", table
// TXiRelationCoursSubstitut; its own file ".RCR" in this product's bases below 11; from 20.0.0.0 in
// PQV_DORVAN bases, from 8.0.1.0 in PQV_VELTRAC bases) and its instantiator, written by the build
// from school/tables/timetable/TableDor_RelationCoursSubstitut.schema (its generated
// NetTableDor_RelationCoursSubstitut.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationCoursSubstitut: IdentCoursNormal (required), IdentCoursSubstitut (required). This
// product's bases below 11 (20 bytes): the same with the weeks on seven bytes at 12, then one byte
// of padding. A deletion read converts nothing.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationCoursSubstitut.schema.h"
