// The teaching services' grading periods' stored layouts (stored name
// "RELATIONPERIODENOTATIONSERVICE", table TXiRelationPeriodeNotationService, in a file ".RPS" of
// its own in this product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationService.schema (its generated
// NetTableDor_RelationPeriodeNotationService.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetRelationPeriodeNotationService: IdentService (required), IdentPeriodeNotation (0: the
// year). Below 21 no ECTS credits.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationService.schema.h"
