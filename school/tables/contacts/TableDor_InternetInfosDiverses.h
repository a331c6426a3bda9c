// The table of TableDor_InternetInfosDiverses.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetInfosDiverses.schema.h"
