// The table of TableDor_CorrespondanceENT.schema, without rules of its own.
#pragma once

#include "school/tables/timetable/TableDor_CorrespondanceENT.schema.h"
