// The internship offers' stored layouts (stored name "OFFREDESTAGE", table TXiOffreDeStage, in a
// file ".ODS" of its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_OffreDeStage.schema (its generated
// NetTableDor_OffreDeStage.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
// TypeNetOffreDeStage: IdentEntreprise, IdentTypeDeStage and IdentSujetDeStage (all three
// required). Below 12 the two texts are articles of the older texts' table.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_OffreDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_OffreDeStage.schema.h"
