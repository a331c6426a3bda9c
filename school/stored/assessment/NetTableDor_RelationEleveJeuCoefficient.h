// The students' coefficient sets' stored layouts (stored name "RELATIONELEVEJEUCOEFFICIENT",
// table TXiRelationEleveJeuCoefficient, in a file ".REJ" of its own in this product's older
// bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationEleveJeuCoefficient.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationEleveJeuCoefficientVLTAvant11_0_0   16 bytes  read only
//   otherwise            TNetRelationEleveJeuCoefficient                 16 bytes
//
// TypeNetRelationEleveJeuCoefficient (16 bytes, packed): 0 Ident  4 IdentEleve (required)
//   8 IdentJeuCoefficient (required)  12 IdentPeriodeNotation (required); the older layout is
//   the same.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveJeuCoefficient.schema.h"
