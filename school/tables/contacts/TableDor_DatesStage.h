// The date ranges of an internship, both bounds inclusive. The record and the table come from
// TableDor_DatesStage.schema.
#pragma once

#include "school/tables/contacts/TableDor_DatesStage.schema.h"
