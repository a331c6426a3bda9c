// The table of TableDor_Sequence.schema, without rules of its own.
#pragma once

#include "school/tables/timetable/TableDor_Sequence.schema.h"
