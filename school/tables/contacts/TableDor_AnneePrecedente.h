// The previous school years, by label and dates. The record and the table with its label index
// come from TableDor_AnneePrecedente.schema.
#pragma once

#include "school/tables/contacts/TableDor_AnneePrecedente.schema.h"
