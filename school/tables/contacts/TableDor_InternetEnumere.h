// The table of TableDor_InternetEnumere.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetEnumere.schema.h"
