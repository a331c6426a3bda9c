// A teacher's averages, deviations and coefficients for a meta-subject at a level. The record, the
// table and its indexes come from TableDor_RelationProfMetaMatiere.schema.
#pragma once

#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.schema.h"
