// The record and the table TXiSurMatiere come from TableDor_SurMatiere.schema.
#pragma once

#include "school/tables/assessment/TableDor_SurMatiere.schema.h"
