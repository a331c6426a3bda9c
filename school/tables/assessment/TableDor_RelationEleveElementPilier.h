// The table of the students' results on the elements of the pillars. The record and the table
// TXiRelationEleveElementPilier come from TableDor_RelationEleveElementPilier.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationEleveElementPilier.schema.h"
