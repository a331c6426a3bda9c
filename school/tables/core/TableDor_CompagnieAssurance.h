// The insurance companies (name unique). The record, the table and its index come from
// TableDor_CompagnieAssurance.schema.
#pragma once

#include "school/tables/core/TableDor_CompagnieAssurance.schema.h"
