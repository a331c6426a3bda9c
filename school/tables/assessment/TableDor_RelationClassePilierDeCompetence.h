// The table of the classes' pillars of competence by competence level. The record and the table
// TXiRelationClassePilierDeCompetence come from TableDor_RelationClassePilierDeCompetence.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.schema.h"
