// The boarders' absences from the boarding school: the record, the table, its references and
// indexes (one absence of a student per start) come from TableDor_AbsenceInternat.schema.
#pragma once

#include "school/tables/assessment/TableDor_AbsenceInternat.schema.h"
