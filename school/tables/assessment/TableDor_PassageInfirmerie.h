// The students' visits to the infirmary, one per student and departure time. The record and the
// table come from TableDor_PassageInfirmerie.schema.
#pragma once

#include "school/tables/assessment/TableDor_PassageInfirmerie.schema.h"
