// The students' marks in the exam subjects. The record and the table TXiNoteExamen come from
// TableDor_NoteExamen.schema.
#pragma once

#include "school/tables/assessment/TableDor_NoteExamen.schema.h"
