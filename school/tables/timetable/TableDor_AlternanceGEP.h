// The week alternations of the national import. The record, the table and its lookups come from TableDor_AlternanceGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_AlternanceGEP.schema.h"
