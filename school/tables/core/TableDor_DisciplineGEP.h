// The disciplines imported from the national exports: a code (Nom), unique, and a label. The
// record and the table TXiDisciplineGEP with its index come from TableDor_DisciplineGEP.schema.
#pragma once

#include "school/tables/core/TableDor_DisciplineGEP.schema.h"
