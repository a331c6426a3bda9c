// The meta-subjects shown for a level. The record, the tables the table takes, its references and
// indexes come from TableDor_RelationNiveauMetaMatiere.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.schema.h"
