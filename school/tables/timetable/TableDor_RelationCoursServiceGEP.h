// The imported services a timetable course stands for. The record, the table and its lookups come from TableDor_RelationCoursServiceGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.schema.h"
