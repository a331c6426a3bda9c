// The stages' pillars' stored layouts (stored name "RELATIONPALIERPILIERDECOMPETENCE", table
// TXiRelationPalierPilierDeCompetence), written by the build from
// school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.schema (its generated
// NetTableDor_RelationPalierPilierDeCompetence.schema.h lists the layouts with their sizes and
// offsets).
//
// TNetRelationPalierPilierDeCompetenceKRTAvant20_0_0: the two idents.
// TNetRelationPalierPilierDeCompetenceVLTAvantDorvan: no place.
//
// TypeNetRelationPalierPilierDeCompetence: IdentPalier (required), IdentPilierDeCompetence
// (required). Below 20 the place in the stage is the pillar's order (the pillars are read first).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPalierPilierDeCompetence.schema.h"
