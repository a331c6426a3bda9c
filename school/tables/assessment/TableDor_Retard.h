// The students' lateness: the record, the table, its references and indexes (one lateness per
// student and place) come from TableDor_Retard.schema.
#pragma once

#include "school/tables/assessment/TableDor_Retard.schema.h"
