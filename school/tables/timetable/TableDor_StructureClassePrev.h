// The record, the table, its references and indexes come from TableDor_StructureClassePrev.schema.
#pragma once

#include "school/tables/timetable/TableDor_StructureClassePrev.schema.h"
