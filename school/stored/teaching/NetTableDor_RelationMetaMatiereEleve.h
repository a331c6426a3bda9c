// The grouped subjects under which pupils follow a subject: their stored layouts (stored name
// "RELATIONMETAMATIEREELEVE", table TXiRelationMetaMatiereEleve, in a file ".ZZX" of its own in
// this product's bases below 11 that are not teacher editions) and their instantiator, written by
// the build from school/tables/teaching/TableDor_RelationMetaMatiereEleve.schema (its generated
// NetTableDor_RelationMetaMatiereEleve.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases, in
// every version otherwise.
//
// Both records (16 bytes, packed): IdentMetaMatiere (required), IdentEleve (required), IdentMatiere
// (optional). In the older one a link whose pupil went to the history students is dropped silently;
// one whose pupil is found nowhere is kept with pupil 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationMetaMatiereEleve.schema.h"
