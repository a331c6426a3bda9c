// The students' element results' stored layouts (stored name "RELATIONELEVEELEMENTPILIER", table
// TXiRelationEleveElementPilier), written by the build from
// school/tables/assessment/TableDor_RelationEleveElementPilier.schema (its generated
// NetTableDor_RelationEleveElementPilier.schema.h lists the layouts with their sizes and offsets).
//
// TNetRelationEleveElementPilierAvantDorvan: a code for the level.
//
// TypeNetRelationEleveElementPilier: IdentEleve, IdentElementPilier and IdentRelationElevePilier
// (the three required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveElementPilier.schema.h"
