// The table of TableDor_InternetRelationEvenementPublic.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetRelationEvenementPublic.schema.h"
