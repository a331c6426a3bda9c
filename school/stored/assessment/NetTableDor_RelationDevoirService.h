// The tests' links to their services' stored layouts (stored name "RELATIONDEVOIRSERVICE", table
// TXiRelationDevoirService; its own file ".RDS" in this product's bases below 11; from 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases) and its instantiator, written by the build from
// school/tables/assessment/TableDor_RelationDevoirService.schema (its generated
// NetTableDor_RelationDevoirService.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationDevoirService and TypeNetRelationDevoirServiceVLTAvant11_0_0: IdentDevoir
// (required), IdentService (required), IdentPeriodeNotationPrincipale (required),
// IdentPeriodeNotationSecondaire (0 allowed). A deletion converts nothing, either way.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationDevoirService.schema.h"
