// The students' element results' stored layouts (stored name "RELATIONELEVEELEMENTPILIER", table
// TXiRelationEleveElementPilier), written by the build from
// school/tables/assessment/TableDor_RelationEleveElementPilier.schema.
//
//   PQV_VELTRAC V < 20   TNetRelationEleveElementPilierAvantDorvan   32 bytes  a code for the level
//   otherwise            TNetRelationEleveElementPilier              32 bytes
//
// TypeNetRelationEleveElementPilier (32 bytes): 0 Ident  4 IdentEleve  8 IdentElementPilier
//   12 IdentRelationElevePilier (the three required)  16 IdentNiveauDAcquisition  20 Date
//   28 Observation.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveElementPilier.schema.h"
