// The places of the dossiers, punishments and their executions: the record, the table and its indexes come from
// TableDor_LieuDossier.schema (built-in places may be changed and deleted).
#pragma once

#include "school/tables/assessment/TableDor_LieuDossier.schema.h"
