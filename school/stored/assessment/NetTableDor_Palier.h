// The stages' stored layouts (stored name "PALIER", table TXiPalier), written by the build from
// school/tables/assessment/TableDor_Palier.schema: 25 bytes (0 Ident  4 Libelle  8 Code  12 Ordre
//   16 EquivalenceCadreEuropeen  20 DepuisXML  21 IdLPC); below 21 the same without IdLPC (21 bytes).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Palier.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Palier.schema.h"
