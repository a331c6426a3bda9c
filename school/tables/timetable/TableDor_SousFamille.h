// The record and the table TXiSousFamille come from TableDor_SousFamille.schema.
#pragma once

#include "school/tables/timetable/TableDor_SousFamille.schema.h"
