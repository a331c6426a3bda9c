// The table of TableDor_InternetAliment.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetAliment.schema.h"
