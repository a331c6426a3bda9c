// The timetable constraints of the classes: one record per class, referenced from the class.
// The record and the table come from TableDor_ContraintesClasse.schema.
#pragma once

#include "school/tables/core/TableDor_ContraintesClasse.schema.h"
