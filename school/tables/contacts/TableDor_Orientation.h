// The orientations. The record and the table come from TableDor_Orientation.schema.
#pragma once

#include "school/tables/contacts/TableDor_Orientation.schema.h"
