// The subject relaxations' stored layouts (stored name "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
// table TXiRelationAssouplissementMatiereRessource, always in the single base file), their
// instantiator and the manager of the empty relaxation, written by the build from
// school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.schema. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 20    TNetRelationAssouplissementMatiereRessourceKRTAvantDorvan  14 bytes  read only
//   otherwise         TNetRelationAssouplissementMatiereRessource                15 bytes
//
// TypeNetRelationAssouplissementMatiereRessource (packed): 0 Ident  4 OrigineCreation
//   5 Diagnostic  6 GenreRessource (byte)  7 IdentRessource (required, in the table of the genre)
//   11 IdentMatiere (required).
// The older layout lacks the origin: 0 Ident  4 Diagnostic  5 GenreRessource  6 IdentRessource
//   10 IdentMatiere; a record shaped as the empty relaxation reads as the built-in one.
// A genre beyond the rooms is the error "Ressource inexistante" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationAssouplissementMatiereRessource.schema.h"
