// The levels an orientation is open to. The record and the table come from TableDor_RelationOrientationNiveau.schema.
#pragma once

#include "school/tables/contacts/TableDor_RelationOrientationNiveau.schema.h"
