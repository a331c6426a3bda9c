// The streams' stored layouts (stored name "FILIERE", table TXiFiliere, in a file ".FIL" of its
// own in this product's bases below 11 that are not teacher editions), their instantiator and
// the manager of the forty built-in streams. The layouts and their choice are written by the
// build from school/tables/core/TableDor_Filiere.schema:
//
//   PQV_VELTRAC < 11          TNetFiliereVLTAvant11_0_0   168 bytes   read only
//   PQV_VELTRAC >= 11 < 20    TNetFiliereVLTAvantDorvan   330 bytes   read only
//   otherwise                 TNetFiliere                  15 bytes
//
// TypeNetFiliere (15 bytes): 0 Ident  4 OrigineCreation  5 Genre  6 LibelleCourt  10 LibelleLong
//   14 Visible
// TypeNetFiliereVLTAvantDorvan (330 bytes): 0 Ident  4 Genre  5 LibelleCourt (TypeChaineCourte80)
//   167 LibelleLong (TypeChaineCourte80)  329 Visible
// TypeNetFiliereVLTAvant11_0_0 (168 bytes): 0 Ident  4 Genre  5 LibelleCourt (81-byte counted
//   8-bit string)  86 LibelleLong (the same)  167 Visible
// The older layouts had no origin: the short label, trimmed, compared ignoring case (accents
// count) with the built-in labels, gives it.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Filiere.enregistrement.h"
#include "school/stored/people/NetTableDor_Filiere.schema.h"
