// The meetings' guardians' stored layout (stored name "RELATIONRENCONTRERESPONSABLE", table
// TXiRelationRencontreResponsable, always in the single base file), written by the build from
// school/tables/life/TableDor_RelationRencontreResponsable.schema (its generated
// NetTableDor_RelationRencontreResponsable.schema.h lists the layout with its size and offsets). In
// TNetRelationRencontreResponsable IdentRencontre and IdentResponsable are both required. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationRencontreResponsable.schema.h"
