// The streams' stored layouts (stored name "FILIERE", table TXiFiliere, in a file ".FIL" of its own
// in this product's bases below 11 that are not teacher editions), their instantiator and the
// manager of the forty built-in streams. The layouts and their choice are written by the build from
// school/tables/lists/TableDor_Filiere.schema (its generated NetTableDor_Filiere.schema.h lists the
// layouts with their sizes and offsets).
//
// TypeNetFiliereVLTAvantDorvan: LibelleCourt (TypeChaineCourte80), LibelleLong
// (TypeChaineCourte80).
// TypeNetFiliereVLTAvant11_0_0: LibelleCourt and LibelleLong 81-byte counted 8-bit strings.
// The older layouts had no origin: the short label, trimmed, compared ignoring case (accents
// count) with the built-in labels, gives it.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Filiere.enregistrement.h"
#include "school/stored/lists/NetTableDor_Filiere.schema.h"
