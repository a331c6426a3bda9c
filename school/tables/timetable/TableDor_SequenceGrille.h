// The table of TableDor_SequenceGrille.schema, without rules of its own.
#pragma once

#include "school/tables/timetable/TableDor_SequenceGrille.schema.h"
