// The elements of pillars' stored layouts (stored name "ELEMENTPILIERDECOMPETENCE", table
// TXiElementPilierDeCompetence, in a file ".EPL" of its own in this product's older bases), written
// by the build from school/tables/assessment/TableDor_ElementPilierDeCompetence.schema.
//
//   PQV_VELTRAC V < 11   TNetElementPilierDeCompetenceVLTAvant11_0_0   28 bytes  old pillar, ANSI code
//   PQV_VELTRAC V < 12   TNetElementPilierDeCompetenceVLTAvant12_0_0   38 bytes  old pillar, free order
//   PQV_KRT     V < 20   TNetElementPilierDeCompetenceKRTAvant20_0_0   20 bytes  no stage
//   otherwise            TNetElementPilierDeCompetence                 25 bytes
//
// TypeNetElementPilierDeCompetence (25 bytes): 0 Ident  4 IdentPilierDeCompetence (required)
//   8 IdentPalier (required)  12 Ordre  16 CodeReference  20 Libelle  24 DepuisXML. Below 12 the
// old pillar gives the pillar and the stage ("PiliersAvantVlt12"), the label is in the older texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_ElementPilierDeCompetence.schema.h"
