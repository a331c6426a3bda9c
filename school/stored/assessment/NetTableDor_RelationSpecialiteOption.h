// The specialities' option links' stored layouts (stored name "RELATIONSPECIALITEOPTION", table
// TXiRelationSpecialiteOption, in a file ".RSO" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/contacts/TableDor_RelationSpecialiteOption.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationSpecialiteOptionVLTAvant11_0_0  12 bytes  read only, raw
//   otherwise            TNetRelationSpecialiteOption                12 bytes
//
// Both: 0 Ident  4 IdentSpecialite (required)  8 IdentOption (required). No layout converts a
// deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationSpecialiteOption.schema.h"
