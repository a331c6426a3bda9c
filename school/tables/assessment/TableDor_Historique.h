// The history lines: one past result of a student each (year, subject, teacher, class, level,
// averages); the student, the teacher and the class are each in the current table or the history
// one, as the genre beside each says (through the base's genre map). The record, the table and
// its indexes and references come from TableDor_Historique.schema.
#pragma once

#include "school/tables/assessment/TableDor_Historique.schema.h"
