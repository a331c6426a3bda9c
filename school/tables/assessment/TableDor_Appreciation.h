// The report cards' appraisals. The record, the table with its references and indexes come from
// TableDor_Appreciation.schema.
#pragma once

#include "school/tables/assessment/TableDor_Appreciation.schema.h"
