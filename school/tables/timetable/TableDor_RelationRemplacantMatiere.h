// The record, the table, its references and indexes come from TableDor_RelationRemplacantMatiere.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationRemplacantMatiere.schema.h"
