// The links of timetable courses to national services (stored name "RELATIONCOURSSERVICEGEP", table
// TXiRelationCoursServiceGEP, in the base's single file; from 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise), written by the build from
// school/tables/timetable/TableDor_RelationCoursServiceGEP.schema (its generated
// NetTableDor_RelationCoursServiceGEP.schema.h lists the layouts with their sizes and offsets), and
// the instantiator.
//
// TypeNetRelationCoursServiceGEP: IdentCoursKrt (required), IdentServiceGEP (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationCoursServiceGEP.schema.h"
