// The pupils' memberships of classes, groups, class parts, teachers and rooms over a period: their
// stored layouts (stored name "RELATIONRESSOURCEELEVE", table TXiRelationRessourceEleve, always in
// the single base file) and their instantiator, written by the build from
// school/tables/core/TableDor_RelationRessourceEleve.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, in every version otherwise.
//
//   PQV_KRT V < 20   TNetRelationRessourceEleveKRTAvantDorvan  13 bytes  read only, no dates
//   otherwise        TNetRelationRessourceEleve                29 bytes
//
// TypeNetRelationRessourceEleve (29 bytes, packed): 0 Ident  4 GenreRessource (1 byte)
//   5 IdentRessource (required, in the table of the genre)  9 IdentEleve (required)
//   13 DateDebut  21 DateFin (8-byte TDateTime each).
//
// The five genres (teacher, group, class, class part, room) are accepted; a genre above 4, read or
// written, gives resource 0 and "Ressource inexistante" as the record's error, the pupil still
// translated (read, the genre becomes the teacher's, the type's first). The timetabling product's records keep a new relation's dates.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationRessourceEleve.schema.h"
