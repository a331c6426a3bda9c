// The students' orientation entries. The record, the table with its references and indexes come
// from TableDor_OrientationEleve.schema.
#pragma once

#include "school/tables/assessment/TableDor_OrientationEleve.schema.h"
