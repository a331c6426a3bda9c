// The establishments' orientation offers' stored layouts (stored name
// "RELATIONORIENTATIONETABLISSEMENT", table TXiRelationOrientationEtablissement, in a file ".ROE"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from
// school/tables/assessment/TableDor_RelationOrientationEtablissement.schema (its generated
// NetTableDor_RelationOrientationEtablissement.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetRelationOrientationEtablissement: IdentOrientation (required). The older links hold at 8 a
// host establishment of the older bases (ConversionsOrientation.h), required. No layout converts a
// deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationOrientationEtablissement.schema.h"
