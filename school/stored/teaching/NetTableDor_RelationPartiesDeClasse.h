// The links between class parts: their stored layout (stored name "RELATIONPARTIESDECLASSE", table
// TXiRelationPartiesDeClasse, always in the single base file, one layout) and its instantiator,
// written by the build from school/tables/teaching/TableDor_RelationPartiesDeClasse.schema (its
// generated NetTableDor_RelationPartiesDeClasse.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetRelationPartiesDeClasse: IdentPartie1 (required), IdentPartie2 (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationPartiesDeClasse.schema.h"
