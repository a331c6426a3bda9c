// The student statuses (long label unique, national code). The record and the table
// TXiStatutEleve come from TableDor_StatutEleve.schema.
#pragma once

#include "school/tables/core/TableDor_StatutEleve.schema.h"
