// The stored layout of the teachers accompanying a resource absence (stored name
// "RELATIONABSENCERESSOURCEPROF", table TXiRelationAbsenceRessourceProf, always in the single base
// file), written by the build from
// school/tables/life/TableDor_RelationAbsenceRessourceProf.schema (its generated
// NetTableDor_RelationAbsenceRessourceProf.schema.h lists the layout with its size and offsets). In
// TNetRelationAbsenceRessourceProf IdentAbsenceRessource and IdentProf are both required. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationAbsenceRessourceProf.schema.h"
