// The web spaces' use per tab, space and day (one record each): the record, the table and its
// indexes come from TableDor_StatsPageInternet.schema.
#pragma once

#include "school/tables/contacts/TableDor_StatsPageInternet.schema.h"
