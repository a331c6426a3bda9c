// The orientations' level links' stored layouts (stored name "RELATIONORIENTATIONNIVEAU", table
// TXiRelationOrientationNiveau, in a file ".RON" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/contacts/TableDor_RelationOrientationNiveau.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationOrientationNiveauVLTAvant11_0_0  16 bytes  read only, raw
//   otherwise            TNetRelationOrientationNiveau                16 bytes
//
// Both: 0 Ident  4 IdentNiveau (required)  8 IdentOrientation (required)  12 IdentNature
// (optional). No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationOrientationNiveau.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationOrientationNiveau.schema.h"
