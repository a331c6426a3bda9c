// The provenances of the students (long label unique, national code). The record and the table
// TXiProvenance come from TableDor_Provenance.schema.
#pragma once

#include "school/tables/core/TableDor_Provenance.schema.h"
