// The elements of pillars' stored layouts (stored name "ELEMENTPILIERDECOMPETENCE", table
// TXiElementPilierDeCompetence, in a file ".EPL" of its own in this product's older bases), written
// by the build from school/tables/assessment/TableDor_ElementPilierDeCompetence.schema (its
// generated NetTableDor_ElementPilierDeCompetence.schema.h lists the layouts with their sizes and
// offsets).
//
// TNetElementPilierDeCompetenceVLTAvant11_0_0: old pillar, ANSI code.
// TNetElementPilierDeCompetenceVLTAvant12_0_0: old pillar, free order.
// TNetElementPilierDeCompetenceKRTAvant20_0_0: no stage.
//
// TypeNetElementPilierDeCompetence: IdentPilierDeCompetence (required), IdentPalier (required).
// Below 12 the old pillar gives the pillar and the stage ("PiliersAvantVlt12"), the label is in the
// older texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_ElementPilierDeCompetence.schema.h"
