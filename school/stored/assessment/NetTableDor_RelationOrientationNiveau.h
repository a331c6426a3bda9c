// The orientations' level links' stored layouts (stored name "RELATIONORIENTATIONNIVEAU", table
// TXiRelationOrientationNiveau, in a file ".RON" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationOrientationNiveau.schema (its generated
// NetTableDor_RelationOrientationNiveau.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TNetRelationOrientationNiveauVLTAvant11_0_0 is stored raw, not field by field.
//
// Both: IdentNiveau (required), IdentOrientation (required), IdentNature (optional). No layout
// converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationOrientationNiveau.schema.h"
