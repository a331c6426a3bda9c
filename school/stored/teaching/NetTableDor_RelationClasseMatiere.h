// The subjects of the classes' stored layout (stored name "RELATIONCLASSEMATIERE", table
// TXiRelationClasseMatiere, always in the single base file) and its instantiator, written by the
// build from school/tables/teaching/TableDor_RelationClasseMatiere.schema (its generated
// NetTableDor_RelationClasseMatiere.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationClasseMatiere: IdentClasse (required), IdentMatiere (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationClasseMatiere.schema.h"
