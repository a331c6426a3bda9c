// The students' mentions by grading period: their stored layouts (stored name
// "RELATIONPERIODENOTATIONELEVE", table TXiRelationPeriodeNotationEleve, in a file ".RPE" of its
// own in this product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationEleve.schema. The table appears at
// 10.0.0.0 in PQV_VELTRAC bases, at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationPeriodeEleveVLTAvant11_0_0   272 bytes  read only, ANSI comment
//   PQV_VELTRAC V < 20   TNetRelationPeriodeEleveVLTAvantDorvan   528 bytes  read only
//   otherwise            TNetRelationPeriodeNotationEleve          20 bytes
//
// TypeNetRelationPeriodeNotationEleve (20 bytes, packed): 0 Ident  4 IdentPeriodeNotation
//   8 IdentEleve  12 IdentMention (all required)  16 Commentaire. The older layouts keep the
//   comment as a short text, checked against its room.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationEleve.schema.h"
