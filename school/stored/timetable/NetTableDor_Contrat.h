// The contracts' stored layouts (stored name "CONTRAT", table TXiContrat, always in the single base
// file), their instantiator and the manager of the default contract, written by the build from
// school/tables/timetable/TableDor_Contrat.schema (its generated NetTableDor_Contrat.schema.h lists the
// layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetContratDorAvant2000: Code (1 wide character, 4 bytes), CodeGestion (2, 6 bytes),
// LabelCourt (10, 22 bytes), LabelLong (40, 82 bytes).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Contrat.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Contrat.schema.h"
