// The sub-families' stored layouts (stored name "SOUSFAMILLE", table TXiSousFamille, in a file
// ".SFM" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/timetable/TableDor_SousFamille.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 9.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
//   PQV_KRT V < 20             TNetSousFamilleKRTAvantDorvan  70 bytes  read only
//   PQV_VELTRAC V < 11         TNetSousFamilleVLTAvant11_0_0  28 bytes  read only, ANSI name
//   PQV_VELTRAC 11 <= V < 20   TNetSousFamilleVLTAvantDorvan  44 bytes  read only, aligned
//   otherwise                  TNetSousFamille                12 bytes
//
// TypeNetSousFamille (12 bytes, packed): 0 Ident  4 Nom  8 IdentFamille (required).
// The older records: KRT 0 Ident  4 Nom (62)  66 IdentFamille; this product's 0 Ident
//   4 IdentFamille  8 Nom (a 34-byte short text from 11, a length byte and 19 characters before).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_SousFamille.enregistrement.h"
#include "school/stored/assessment/NetTableDor_SousFamille.schema.h"
