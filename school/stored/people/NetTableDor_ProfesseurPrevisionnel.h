// The forecast teacher needs' stored layouts (stored name "PROFESSEURPREVISIONNEL", table
// TXiProfesseurPrevisionnel, always in the single file; from 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC
// bases, always otherwise) and their instantiator, written by the build from
// school/tables/people/TableDor_ProfesseurPrevisionnel.schema (its generated
// NetTableDor_ProfesseurPrevisionnel.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetProfesseurPrevisionnel: every reference may be 0. The timetabling product's older layout
// holds the same bytes; its discipline without name reads as none.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.enregistrement.h"
#include "school/stored/people/NetTableDor_ProfesseurPrevisionnel.schema.h"
