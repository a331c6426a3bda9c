// The teachers' pole links' stored layout (stored name "RELATIONPROFPOLEDISCIPLINAIRE", table
// TXiRelationProfPoleDisciplinaire, always in the single base file) and its instantiator, written
// by the build from school/tables/people/TableDor_RelationProfPoleDisciplinaire.schema (its
// generated NetTableDor_RelationProfPoleDisciplinaire.schema.h lists the layouts with their sizes
// and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetRelationProfPoleDisciplinaire: IdentProf (required), IdentPole (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfPoleDisciplinaire.schema.h"
