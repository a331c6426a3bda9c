// The pupils' memberships of classes, groups, class parts, teachers and rooms over a period: their
// stored layouts (stored name "RELATIONRESSOURCEELEVE", table TXiRelationRessourceEleve, always in
// the single base file) and their instantiator, written by the build from
// school/tables/teaching/TableDor_RelationRessourceEleve.schema (its generated
// NetTableDor_RelationRessourceEleve.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
// TNetRelationRessourceEleveKRTAvantDorvan: no dates.
//
// TypeNetRelationRessourceEleve: IdentRessource (required, in the table of the genre), IdentEleve
// (required), DateFin (8-byte TDateTime each).
//
// The five genres (teacher, group, class, class part, room) are accepted; a genre above 4, read or
// written, gives resource 0 and "Ressource inexistante" as the record's error, the pupil still
// translated (read, the genre becomes the teacher's, the type's first). The timetabling product's records keep a new relation's dates.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationRessourceEleve.schema.h"
