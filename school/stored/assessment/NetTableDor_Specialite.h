// The specialities' stored layouts (stored name "SPECIALITE", table TXiSpecialite, in a file ".SPE"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_Specialite.schema. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetSpecialiteVLTAvant11_0_0   64 bytes  read only, raw
//   PQV_VELTRAC 11 <= V < 20   TNetSpecialiteVltAvantDorvan  106 bytes  read only
//   otherwise                  TNetSpecialite                 20 bytes
//
// TypeNetSpecialite (20 bytes, packed; a string counts 4): 0 Ident  4 Libelle
//   8 IdentOrientation (required)  12 IdentSecteurDActivite (optional)  16 CodeSpecialite.
// TypeNetSpecialiteVltAvantDorvan: 0 Ident  4 Libelle (40 wide characters, 82 bytes)
//   86 IdentOrientation  90 IdentSecteurDActivite  94 CodeSpecialite (5 wide characters, 12).
// TypeNetSpecialiteVLTAvant11_0_0: 0 Ident  4 Libelle (a length byte and 43 ANSI characters)
//   48 IdentOrientation  52 IdentSecteurDActivite  56 CodeSpecialite (a length byte and 7).
// No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Specialite.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Specialite.schema.h"
