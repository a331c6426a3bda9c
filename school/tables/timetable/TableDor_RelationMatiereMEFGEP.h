// The imported subjects of an imported curriculum, per election modality. The record, the table and its lookups come from TableDor_RelationMatiereMEFGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.schema.h"
