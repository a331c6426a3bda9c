// The AHE entries' stored layouts (stored name "AHE", table TXiAHE, always in the single file)
// and their instantiator, written by the build from school/tables/timetable/TableDor_AHE.schema:
//
//   bases < 20   TNetAHEDORAvant20_0_0   120 bytes   read only
//   otherwise    TNetAHE                  18 bytes
//
// TypeNetAHE: 0 Ident  4 Code  8 Libelle  12 LibelleLong (strings)  16 Genre  17 DepuisGEP.
// TypeNetAHEDORAvant20_0_0: 0 Ident  4 Code (TypeChaineCourte4)  14 Libelle (TypeChaineCourte10)
// 36 LibelleLong (TypeChaineCourte40)  118 Genre  119 DepuisGEP.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_AHE.enregistrement.h"
#include "school/stored/people/NetTableDor_AHE.schema.h"
