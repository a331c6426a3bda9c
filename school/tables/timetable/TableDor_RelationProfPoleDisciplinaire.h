// The disciplinary poles a teacher belongs to. The record, the table and its indexes come from
// TableDor_RelationProfPoleDisciplinaire.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationProfPoleDisciplinaire.schema.h"
