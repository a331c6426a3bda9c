// The alternations of the national staging data. The record and the table with its code index
// come from TableDor_AlternanceGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_AlternanceGEP.schema.h"
