// The first modern languages the establishments teach. The record and the table with its label
// index come from TableDor_LV1.schema.
#pragma once

#include "school/tables/contacts/TableDor_LV1.schema.h"
