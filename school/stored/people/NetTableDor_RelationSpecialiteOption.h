// The specialities' option links' stored layouts (stored name "RELATIONSPECIALITEOPTION", table
// TXiRelationSpecialiteOption, in a file ".RSO" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// the table's schema in school/tables/contacts (the generated header of the same name lists the
// layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT
// bases, in every version otherwise.
//
// The PQV_VELTRAC layout below 11.0.0 is stored raw, not field by field.
//
// Both: the track's and the option's references, both required. No layout converts a deletion's
// record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationSpecialiteOption.schema.h"
