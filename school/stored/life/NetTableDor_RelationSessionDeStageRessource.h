// The internship sessions' classes and groups' stored layouts (stored name
// "RELATIONSESSIONDESTAGERESSOURCE", table TXiRelationSessionDeStageRessource, in a file ".RSC" of
// its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_RelationSessionDeStageRessource.schema (its generated
// NetTableDor_RelationSessionDeStageRessource.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TNetRelationSessionDeStageRessourceVLTAvantDorvan: IdentClasse, a class.
//
// TypeNetRelationSessionDeStageRessource: IdentSessionDeStage (required), IdentRessource
// (required). Only a group or a class is a resource here: any other genre (a teacher, a room, a
// byte beyond the type) reads and writes resource 0 with the error "Ressource inexistante", the
// genre read as the first one when beyond the type.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationSessionDeStageRessource.schema.h"
