// The medical-information items: a label unique within its kind; the items the base creates
// (every origin but the user's) are neither modifiable nor deletable. The record and the table
// TXiInfoMedicale come from TableDor_InfoMedicale.schema.
#pragma once

#include "school/tables/core/TableDor_InfoMedicale.schema.h"
