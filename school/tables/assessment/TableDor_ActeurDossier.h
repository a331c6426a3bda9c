// The actors of the dossiers: the record, the table and its indexes come from
// TableDor_ActeurDossier.schema (built-in actors may be changed and deleted).
#pragma once

#include "school/tables/assessment/TableDor_ActeurDossier.schema.h"
