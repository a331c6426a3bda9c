// The table of TableDor_InternetRepas.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRepas.schema.h"
