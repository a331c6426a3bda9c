// The students' mentions by grading period. The record and the table
// TXiRelationPeriodeNotationEleve come from TableDor_RelationPeriodeNotationEleve.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.schema.h"
