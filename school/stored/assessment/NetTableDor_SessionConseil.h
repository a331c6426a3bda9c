// The council sessions' stored layouts (stored name "SESSIONCONSEIL", table TXiSessionConseil,
// always in the single base file, in every version of every product) and their instantiator,
// written by the build from school/tables/assessment/TableDor_SessionConseil.schema (its generated
// NetTableDor_SessionConseil.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetSessionConseil: IdentPeriodeNotation (required). TypeNetSessionConseilKRTAvantDorvan:
// Libelle (20 wide characters, 42 bytes), the Cardinals from 62 to DureeParDefaut; the teachers'
// obligation keeps the new article's value.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SessionConseil.enregistrement.h"
#include "school/stored/assessment/NetTableDor_SessionConseil.schema.h"
