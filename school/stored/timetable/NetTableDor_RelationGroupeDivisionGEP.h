// The links between national groups or divisions and national divisions (stored name
// "RELATIONGROUPEDIVISIONGEP", table TXiRelationGroupeDivisionGEP, in the base's single file; from
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise), written by the build
// from school/tables/timetable/TableDor_RelationGroupeDivisionGEP.schema (its generated
// NetTableDor_RelationGroupeDivisionGEP.schema.h lists the layout with its size and offsets), and
// the instantiator.
//
// TypeNetRelationGroupeDivisionGEP: GenreRelationRessourceGEP (byte, copied), IdentGroupe
// (required: a national group for a group's component, else a national division), IdentDivision
// (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationGroupeDivisionGEP.schema.h"
