// The profession-situation pairs' stored layouts (stored name "RELATIONPROFESSIONSITUATION", table
// TXiRelationProfessionSituation, in a file ".RPN" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/people/TableDor_RelationProfessionSituation.schema (its generated
// NetTableDor_RelationProfessionSituation.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise. Both layouts hold 12 bytes, IdentProfession and IdentSituation (both
// required). This product's bases below 11 hold them as a raw block.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfessionSituation.schema.h"
