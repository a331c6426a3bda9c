// The teachers a progression is shared with. The record, the tables the table takes, its
// references, the value they refuse and its indexes come from
// TableDor_RelationProgressionProfesseur.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationProgressionProfesseur.schema.h"
