// The links between class parts: their stored layout (stored name "RELATIONPARTIESDECLASSE",
// table TXiRelationPartiesDeClasse, always in the single base file, one layout) and its
// instantiator, written by the build from school/tables/timetable/TableDor_RelationPartiesDeClasse.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationPartiesDeClasse (14 bytes, packed): 0 Ident  4 IdentPartie1 (required)
//   8 IdentPartie2 (required)  12 Obligatoire  13 CreationManuelle.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationPartiesDeClasse.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationPartiesDeClasse.schema.h"
