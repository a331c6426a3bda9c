// The table of the students' results on the pillars of competence. The record and the table
// TXiRelationElevePilierDeCompetence come from TableDor_RelationElevePilierDeCompetence.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.schema.h"
