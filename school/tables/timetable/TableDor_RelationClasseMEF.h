// The record, the table, its references and indexes come from TableDor_RelationClasseMEF.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationClasseMEF.schema.h"
