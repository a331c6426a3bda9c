// The reasons for leaving the establishment (long label unique, national code). The record and
// the table TXiMotifDeSortie come from TableDor_MotifDeSortie.schema.
#pragma once

#include "school/tables/core/TableDor_MotifDeSortie.schema.h"
