// The table of TableDor_InternetEvenement.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetEvenement.schema.h"
