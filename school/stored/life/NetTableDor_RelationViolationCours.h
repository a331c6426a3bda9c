// The violations' accomplice courses' stored layout (stored name "RELATIONVIOLATIONCOURS", table
// TXiRelationViolationCours, always in the single base file) and its instantiator, written by the
// build from school/tables/life/TableDor_RelationViolationCours.schema (its generated
// NetTableDor_RelationViolationCours.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationViolationCours: FIdentCours (required), FIdentViolation (required),
// FNetContribution (33 bytes: 0 ident of the second course, 0 for none 4 FDomaineContribue 12
// FQuantiteContribuee, 21 bytes copied as bytes). The fathers of the course and of the second
// course are not stored: each read takes them from the courses' links (a course without a father is
// its own).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationViolationCours.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationViolationCours.schema.h"
