// The resource absences' motives' stored layouts (stored name "MOTIFABSENCERESSOURCE", table
// TXiMotifAbsenceRessource, in a file ".MAP" of its own in this product's bases below 11), their
// instantiator, written by the build from
// school/tables/life/TableDor_MotifAbsenceRessource.schema (its generated
// NetTableDor_MotifAbsenceRessource.schema.h lists the layouts with their sizes and offsets), and
// the manager of the fifteen built-in motives. The table appears at 20.0.0.0 in PQV_DORVAN bases,
// in every version otherwise.
//
// TypeNetMotifAbsenceRessource: StatutMotif (one byte per genre, teacher to room). An origin, a
// status or a category beyond its enumeration is an error of the record and reads as the first
// value. This product's older motives hold the teachers' status alone (below 12 in its older form:
// administrative 0, personal 1, accompanying 2, anything else none), no origin and no category: a
// label that is a built-in one (trimmed, case and accents ignored) takes that origin and the
// built-in spelling, unless another motive read already holds that origin or label; these three
// layouts read nothing for a deletion.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.enregistrement.h"
#include "school/stored/life/NetTableDor_MotifAbsenceRessource.schema.h"
