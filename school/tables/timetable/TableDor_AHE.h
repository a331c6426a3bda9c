// The AHE entries a teacher's service may be given hours for. The record, the table and its indexes
// come from TableDor_AHE.schema.
#pragma once

#include "school/tables/timetable/TableDor_AHE.schema.h"
