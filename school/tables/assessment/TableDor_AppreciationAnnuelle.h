// The students' year appraisals. The record, the table with its references and indexes come
// from TableDor_AppreciationAnnuelle.schema.
#pragma once

#include "school/tables/assessment/TableDor_AppreciationAnnuelle.schema.h"
