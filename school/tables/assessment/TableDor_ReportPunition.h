// The postponements of the punishments' executions: the record, the table, its references and
// indexes come from TableDor_ReportPunition.schema.
#pragma once

#include "school/tables/assessment/TableDor_ReportPunition.schema.h"
