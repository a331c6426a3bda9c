// The subject lines of next year's forecast alignments. The record, the table and its indexes come
// from TableDor_AlignementMatierePrevisionnel.schema.
#pragma once

#include "school/tables/timetable/TableDor_AlignementMatierePrevisionnel.schema.h"
