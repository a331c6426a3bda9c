// The constants of the national import (weeks, meal sequence, the day's sequences). The record, the table and its lookups come from TableDor_ConstanteGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_ConstanteGEP.schema.h"
