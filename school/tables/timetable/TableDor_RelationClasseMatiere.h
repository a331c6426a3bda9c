// The record, the table, its references and indexes come from TableDor_RelationClasseMatiere.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationClasseMatiere.schema.h"
