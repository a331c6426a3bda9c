// The council sessions' stored layouts (stored name "SESSIONCONSEIL", table TXiSessionConseil,
// always in the single base file, in every version of every product) and their instantiator,
// written by the build from school/tables/assessment/TableDor_SessionConseil.schema.
//
//   PQV_KRT V < 20   TNetSessionConseilKRTAvantDorvan   94 bytes  read only
//   otherwise        TNetSessionConseil                 57 bytes
//
// TypeNetSessionConseil (57 bytes, packed): 0 Ident  4 Libelle  8 DateDebut  16 DateFin
//   24 PlaceRelativeAKrT  28 PlacesParSequence  32 DureeParJour  36 JoursDansSession
//   40 PlacesDansSession  44 DureeParDefaut  48 IdentPeriodeNotation (required)  52 NbMaxConseils
//   56 ProfsObligatoiresSurAjoutConseil.
// TypeNetSessionConseilKRTAvantDorvan: 0 Ident  4 Libelle (20 wide characters, 42 bytes)
//   46 DateDebut  54 DateFin  62 ... 82 DureeParDefaut (Cardinals)  86 IdentPeriodeNotation
//   90 NbMaxConseils; the teachers' obligation keeps the new article's value.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SessionConseil.enregistrement.h"
#include "school/stored/life/NetTableDor_SessionConseil.schema.h"
