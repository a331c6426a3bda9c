// The teachers' pole links' stored layout (stored name "RELATIONPROFPOLEDISCIPLINAIRE", table
// TXiRelationProfPoleDisciplinaire, always in the single base file) and its instantiator, written
// by the build from school/tables/timetable/TableDor_RelationProfPoleDisciplinaire.schema. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   every base   TNetRelationProfPoleDisciplinaire   12 bytes
//
// TypeNetRelationProfPoleDisciplinaire (12 bytes): 0 Ident  4 IdentProf (required)  8 IdentPole
// (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationProfPoleDisciplinaire.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationProfPoleDisciplinaire.schema.h"
