// The stages' pillars' stored layouts (stored name "RELATIONPALIERPILIERDECOMPETENCE", table
// TXiRelationPalierPilierDeCompetence), written by the build from
// school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.schema.
//
//   PQV_KRT     V < 20   TNetRelationPalierPilierDeCompetenceKRTAvant20_0_0   12 bytes  the two idents
//   PQV_VELTRAC V < 20   TNetRelationPalierPilierDeCompetenceVLTAvantDorvan   20 bytes  no place
//   V < 21 otherwise     TNetRelationPalierPilierDeCompetenceAvant21          24 bytes
//   otherwise            TNetRelationPalierPilierDeCompetence                 32 bytes
//
// TypeNetRelationPalierPilierDeCompetence (32 bytes): 0 Ident  4 IdentPalier (required)
//   8 IdentPilierDeCompetence (required)  12 LectureSeule  13 AvecSousItems  14 ReferenceBO
//   18 AvecValidationDomaine  19 DepuisXML  20 OrdreDansPalier  24 IdLPC  28 CodeNOTANET. Below 20
// the place in the stage is the pillar's order (the pillars are read first).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPalierPilierDeCompetence.schema.h"
