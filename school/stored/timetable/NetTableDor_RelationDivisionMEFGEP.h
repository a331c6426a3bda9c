// The links of national divisions to national MEFs (stored name "RELATIONDIVISIONMEFGEP", table
// TXiRelationDivisionMEFGEP, in the base's single file; from 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC
// bases, in every version otherwise), written by the build from
// school/tables/timetable/TableDor_RelationDivisionMEFGEP.schema (its generated
// NetTableDor_RelationDivisionMEFGEP.schema.h lists the layouts with their sizes and offsets), and
// the instantiator.
//
// TypeNetRelationDivisionMEFGEP: IdentDivision (required), IdentMEF (a national MEF, required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationDivisionMEFGEP.schema.h"
