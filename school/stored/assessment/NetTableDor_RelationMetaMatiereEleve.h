// The grouped subjects under which pupils follow a subject: their stored layouts (stored name
// "RELATIONMETAMATIEREELEVE", table TXiRelationMetaMatiereEleve, in a file ".ZZX" of its own in
// this product's bases below 11 that are not teacher editions) and their instantiator, written by
// the build from school/tables/assessment/TableDor_RelationMetaMatiereEleve.schema. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
//   PQV_VELTRAC V < 20   TNetRelationMetaMatiereEleveVLTAvantDorvan  16 bytes  read only
//   otherwise            TNetRelationMetaMatiereEleve                16 bytes
//
// Both records (16 bytes, packed): 0 Ident  4 IdentMetaMatiere (required)  8 IdentEleve
//   (required)  12 IdentMatiere (optional). In the older one a link whose pupil went to the
//   history students is dropped silently; one whose pupil is found nowhere is kept with pupil 0
//   and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationMetaMatiereEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationMetaMatiereEleve.schema.h"
