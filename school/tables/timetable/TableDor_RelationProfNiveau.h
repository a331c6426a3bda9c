// The levels a teacher teaches at. The record, the table and its indexes come from
// TableDor_RelationProfNiveau.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationProfNiveau.schema.h"
