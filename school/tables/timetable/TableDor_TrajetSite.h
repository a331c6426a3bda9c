// The table of TableDor_TrajetSite.schema, without rules of its own.
#pragma once

#include "school/tables/timetable/TableDor_TrajetSite.schema.h"
