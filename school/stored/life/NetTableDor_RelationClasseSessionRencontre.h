// The stored layout of the classes of the meeting sessions (stored name
// "RELATIONCLASSESESSIONRENCONTRE", table TXiRelationClasseSessionRencontre, always in the single
// base file), written by the build from
// school/tables/life/TableDor_RelationClasseSessionRencontre.schema (its generated
// NetTableDor_RelationClasseSessionRencontre.schema.h lists the layout with its size and offsets).
// In TNetRelationClasseSessionRencontre IdentClasse and IdentSession are both required. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationClasseSessionRencontre.schema.h"
