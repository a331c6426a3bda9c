// The generic appraisals, filed in the generic families. The record, the table with its
// references and index come from TableDor_AppreciationGenerique.schema.
#pragma once

#include "school/tables/assessment/TableDor_AppreciationGenerique.schema.h"
