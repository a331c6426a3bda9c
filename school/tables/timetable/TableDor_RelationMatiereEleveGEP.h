// The record and the table TXiRelationMatiereEleveGEP come from TableDor_RelationMatiereEleveGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.schema.h"
