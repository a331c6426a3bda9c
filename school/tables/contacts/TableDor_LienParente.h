// The kinships of a guardian to a student ("Père", "Tante"...): labels and national codes, no two
// with the same long label. The record, the table and its indexes come from
// TableDor_LienParente.schema.
#pragma once

#include "school/tables/contacts/TableDor_LienParente.schema.h"
