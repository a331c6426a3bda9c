// The students' coefficient sets' stored layouts (stored name "RELATIONELEVEJEUCOEFFICIENT", table
// TXiRelationEleveJeuCoefficient, in a file ".REJ" of its own in this product's older bases) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationEleveJeuCoefficient.schema (its generated
// NetTableDor_RelationEleveJeuCoefficient.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetRelationEleveJeuCoefficient: IdentEleve (required), IdentJeuCoefficient (required),
// IdentPeriodeNotation (required). The older layout is the same.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveJeuCoefficient.schema.h"
