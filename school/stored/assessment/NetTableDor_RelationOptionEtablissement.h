// The establishments' speciality-option offers' stored layouts (stored name
// "RELATIONOPTIONETABLISSEMENT", table TXiRelationOptionEtablissement, in a file ".ROA" of its own
// in this product's bases below 11 that are not teacher editions) and their instantiator, written
// by the build from school/tables/contacts/TableDor_RelationOptionEtablissement.schema. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetRelationOptionEtablissementAccueilVLTAvant11_0_0  12 bytes  read only
//   PQV_VELTRAC 11 <= V < 12   TNetRelationOptionEtablissementAccueilVLTAvant12_0_0  12 bytes  read only
//   otherwise                  TNetRelationOptionEtablissement                        12 bytes
//
// TypeNetRelationOptionEtablissement: 0 Ident  4 IdentRelationSpecialiteOption (required)
// 8 IdentEtablissement (required). The older offers hold at 8 a host establishment of the older
// bases (ConversionsOrientation.h), required. No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationOptionEtablissement.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationOptionEtablissement.schema.h"
