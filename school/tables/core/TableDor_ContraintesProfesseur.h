// The timetable constraints of the teachers: one record per teacher, referenced from the teacher.
// The record and the table come from TableDor_ContraintesProfesseur.schema.
#pragma once

#include "school/tables/core/TableDor_ContraintesProfesseur.schema.h"
