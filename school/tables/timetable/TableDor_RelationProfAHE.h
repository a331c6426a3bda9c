// The AHE entries a teacher is given. The record, the table and its indexes come from
// TableDor_RelationProfAHE.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationProfAHE.schema.h"
