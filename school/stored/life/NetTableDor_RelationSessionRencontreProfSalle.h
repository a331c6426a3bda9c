// The stored layout of the teachers' rooms during the meeting sessions (stored name
// "RELATIONSESSIONRENCONTREPROFSALLE", table TXiRelationSessionRencontreProfSalle, always in the
// single base file), written by the build from
// school/tables/life/TableDor_RelationSessionRencontreProfSalle.schema (its generated
// NetTableDor_RelationSessionRencontreProfSalle.schema.h lists the layout with its size and
// offsets). In TNetRelationSessionRencontreProfSalle IdentProfesseur, IdentSalle and
// IdentSessionRencontre are all required. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationSessionRencontreProfSalle.schema.h"
