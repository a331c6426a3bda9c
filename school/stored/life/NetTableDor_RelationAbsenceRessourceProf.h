// The stored layout of the teachers accompanying a resource absence (stored name
// "RELATIONABSENCERESSOURCEPROF", table TXiRelationAbsenceRessourceProf, always in the single base
// file), written by the build from
// school/tables/timetable/TableDor_RelationAbsenceRessourceProf.schema:
// TNetRelationAbsenceRessourceProf: IdentAbsenceRessource and IdentProf both required. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationAbsenceRessourceProf.schema.h"
