// The establishments' speciality-option offers' stored layouts (stored name
// "RELATIONOPTIONETABLISSEMENT", table TXiRelationOptionEtablissement, in a file ".ROA" of its own
// in this product's bases below 11 that are not teacher editions) and their instantiator, written
// by the build from school/tables/people/TableDor_RelationOptionEtablissement.schema (its
// generated NetTableDor_RelationOptionEtablissement.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetRelationOptionEtablissement: IdentRelationSpecialiteOption (required), IdentEtablissement
// (required). The older offers hold at 8 a host establishment of the older bases
// (ConversionsOrientation.h), required. No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationOptionEtablissement.schema.h"
