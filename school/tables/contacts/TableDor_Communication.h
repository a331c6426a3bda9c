// The communications with a student's family: the record, the table, its references (the student
// required) and indexes come from TableDor_Communication.schema. A student's communications come
// grouped by sent letter, those without one first, then by date.
#pragma once

#include "school/tables/contacts/TableDor_Communication.schema.h"
