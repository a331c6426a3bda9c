// The contracts' stored layouts (stored name "CONTRAT", table TXiContrat, always in the single
// base file), their instantiator and the manager of the default contract, written by the build
// from school/tables/core/TableDor_Contrat.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   every base V < 20   TNetContratDorAvant2000   118 bytes  read only
//   otherwise           TNetContrat                20 bytes
//
// TypeNetContrat (20 bytes, packed): 0 Ident  4 Code  8 CodeGestion  12 LabelCourt  16 LabelLong.
// TypeNetContratDorAvant2000: 0 Ident  4 Code (1 wide character, 4 bytes)  8 CodeGestion (2, 6
// bytes)  14 LabelCourt (10, 22 bytes)  36 LabelLong (40, 82 bytes).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Contrat.enregistrement.h"
#include "school/stored/life/NetTableDor_Contrat.schema.h"
