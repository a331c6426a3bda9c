// The coefficient sets the students follow by grading period. The record, the table with its
// references and indexes come from TableDor_RelationEleveJeuCoefficient.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.schema.h"
