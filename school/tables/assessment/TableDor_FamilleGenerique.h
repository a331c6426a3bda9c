// The in-memory record of the generic families; the table is still a placeholder of the base's
// list.
#pragma once

#include "school/tables/assessment/TableDor_FamilleGenerique.enregistrement.h"
