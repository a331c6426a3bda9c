// The imported curricula of an imported division. The record, the table and its lookups come from TableDor_RelationDivisionMEFGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.schema.h"
