// The medical acts performed at the infirmary, each label once. The record and the table come from
// TableDor_ActeMedical.schema.
#pragma once

#include "school/tables/core/TableDor_ActeMedical.schema.h"
