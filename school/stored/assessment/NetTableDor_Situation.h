// The family situations' stored layouts (stored name "SITUATION", table TXiSituation, in a file ".SIT" of
// its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_Situation.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
//   PQV_KRT V < 16             TNetSituationKRTAvant1600      114 bytes  read only
//   PQV_VELTRAC V < 11         TNetSituationVLTAvant11_0_0     60 bytes  read only, ANSI texts
//   PQV_VELTRAC 11 <= V < 12   TNetSituationVLTAvant12_0_0    112 bytes  read only
//   otherwise                  TNetSituation                   16 bytes
//
// TypeNetSituation (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Situation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Situation.schema.h"
