// The class-curriculum links' stored layouts (stored name "RELATIONCLASSEMEF", table
// TXiRelationClasseMEF, file ".RCM" in this product's bases below 11), written by the build from
// school/tables/teaching/TableDor_RelationClasseMEF.schema (its generated
// NetTableDor_RelationClasseMEF.schema.h lists the layouts with their sizes and offsets). Every
// layout is the same 12 bytes, IdentClasse and IdentMEF both required. This product's layouts below
// 12 read nothing on a deletion and name the curriculum through the translator of the curricula
// dropped as duplicates (an ident it does not hold reads as 0, with its error).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationClasseMEF.schema.h"
