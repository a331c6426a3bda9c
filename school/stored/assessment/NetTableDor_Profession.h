// The professions' stored layouts (stored name "PROFESSION", table TXiProfession, in a file ".PON" of
// its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_Profession.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
//   PQV_VELTRAC V < 11   TNetProfessionVLTAvant11_0_0   60 bytes  read only, ANSI texts
//   PQV_KRT V < 16       TNetProfessionKRTAvant1600    114 bytes  read only
//   other bases V < 20   TNetProfessionDorAvant2000    114 bytes  read only
//   otherwise            TNetProfession                 16 bytes
//
// TypeNetProfession (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Profession.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Profession.schema.h"
