// The subject relaxations' stored layouts (stored name "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
// table TXiRelationAssouplissementMatiereRessource, always in the single base file), their
// instantiator and the manager of the empty relaxation, written by the build from
// school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.schema (its generated
// NetTableDor_RelationAssouplissementMatiereRessource.schema.h lists the layouts with their sizes
// and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetRelationAssouplissementMatiereRessource: GenreRessource (byte), IdentRessource (required,
// in the table of the genre), IdentMatiere (required). The older layout lacks the origin: A record
// shaped as the empty relaxation reads as the built-in one. A genre beyond the rooms is the error
// "Ressource inexistante" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationAssouplissementMatiereRessource.schema.h"
