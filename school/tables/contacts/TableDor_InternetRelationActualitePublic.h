// The table of TableDor_InternetRelationActualitePublic.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.schema.h"
