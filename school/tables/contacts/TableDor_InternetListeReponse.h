// The table of TableDor_InternetListeReponse.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetListeReponse.schema.h"
