// The council sessions' stored layouts (stored name "SESSIONCONSEIL", table TXiSessionConseil,
// always in the single base file, in every version of every product) and their instantiator,
// written by the build from school/tables/assessment/TableDor_SessionConseil.schema (its generated
// NetTableDor_SessionConseil.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetSessionConseil: IdentPeriodeNotation (required).
// TypeNetSessionConseilKRTAvantDorvan: 0 Ident  4 Libelle (20 wide characters, 42 bytes)
//   46 DateDebut  54 DateFin  62 ... 82 DureeParDefaut (Cardinals)  86 IdentPeriodeNotation
//   90 NbMaxConseils; the teachers' obligation keeps the new article's value.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SessionConseil.enregistrement.h"
#include "school/stored/life/NetTableDor_SessionConseil.schema.h"
