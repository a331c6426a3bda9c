// The calendars' stored layouts (stored name "CALENDRIER", table TXiCalendrier, always in the
// single file) and their instantiator, written by the build from
// school/tables/core/TableDor_Calendrier.schema:
//
//   V < 20       TNetCalendrierDorAvant2000   61 bytes   read only, whatever the product
//   otherwise    TNetCalendrier               13 bytes
//
// The table appears at 12.0.0.0 in this product's bases, at 20.0.0.0 in the shared format's, in
// every version otherwise.
//
// TypeNetCalendrier (13 bytes, packed; a string counts 4 bytes): 0 Ident  4 Libelle
//   8 ModeleCalendrier  9 Rang
// TypeNetCalendrierDorAvant2000 (61 bytes): 0 Ident  4 Libelle (TypeChaineCourte25, 52 bytes)
//   56 ModeleCalendrier  57 Rang; the label is the text of its stored length.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Calendrier.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Calendrier.schema.h"
