// The table of TableDor_InternetRelationRepasAliment.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.schema.h"
