// The profession-situation pairs' stored layouts (stored name "RELATIONPROFESSIONSITUATION", table TXiRelationProfessionSituation, in a file ".RPN" of
// its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_RelationProfessionSituation.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise. Both layouts hold 12 bytes, 0 Ident  4 IdentProfession  8 IdentSituation
// (both required); this product's bases below 11 hold them as a raw block.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationProfessionSituation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationProfessionSituation.schema.h"
