// The record and the table TXiRelationFamille come from TableDor_RelationFamille.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationFamille.schema.h"
