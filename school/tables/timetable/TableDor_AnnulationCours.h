// The cancellations of courses, each by one cause in some of the course's weeks. The record and
// the table with its indexes, references and lookups (ChercherAnnulation,
// NumerosAnnulationsDeCours) come from TableDor_AnnulationCours.schema.
#pragma once

#include "school/tables/timetable/TableDor_AnnulationCours.schema.h"
