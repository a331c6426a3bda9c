// The options of the orientation catalogue. The record and the table with its index come from
// TableDor_Option.schema.
#pragma once

#include "school/tables/contacts/TableDor_Option.schema.h"
