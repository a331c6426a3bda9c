// The record and the table TXiRelationGroupeEleveGEP come from TableDor_RelationGroupeEleveGEP.schema.
#pragma once

#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.schema.h"
