// The table of TableDor_InternetReponseQuest.schema, without rules of its own.
#pragma once

#include "school/tables/contacts/TableDor_InternetReponseQuest.schema.h"
