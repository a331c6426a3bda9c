// The violations' accomplice courses' stored layout (stored name "RELATIONVIOLATIONCOURS", table
// TXiRelationViolationCours, always in the single base file) and its instantiator, written by the
// build from school/tables/assessment/TableDor_RelationViolationCours.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   every base   TNetRelationViolationCours   53 bytes
//
// TypeNetRelationViolationCours (53 bytes, packed): 0 Ident  4 FIdentCours (required)
// 8 FIdentViolation (required)  12 FDomaineVioleSiCoursAbsent  20 FNetContribution (33 bytes:
// 0 ident of the second course, 0 for none  4 FDomaineContribue  12 FQuantiteContribuee, 21 bytes
// copied as bytes). The fathers of the course and of the second course are not stored: each read
// takes them from the courses' links (a course without a father is its own).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationViolationCours.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationViolationCours.schema.h"
