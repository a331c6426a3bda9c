// The meal absences' stored layouts (stored name "ABSENCEREPAS", table TXiAbsenceRepas, in a file
// ".ABR" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/life/TableDor_AbsenceRepas.schema
// (its generated NetTableDor_AbsenceRepas.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAbsenceRepas: IdentEleve (required), GenreAbsenceRepas (the midday meal's set byte, then
// the evening's, as they are). The two templates optional, their tables found by name in the base's
// list.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceRepas.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceRepas.schema.h"
