// The homework's stored layouts (stored name "TRAVAILAFAIRE", table TXiTravailAFaire; its own file
// ".TAF" in this product's bases below 11; from 20.0.0.0 in PQV_DORVAN and PQV_KRT bases) and its
// instantiator, written by the build from school/tables/timetable/TableDor_TravailAFaire.schema (its
// generated NetTableDor_TravailAFaire.schema.h lists the layouts with their sizes and offsets).
//
// This product's older layouts, read only, hold no title and name the homework's entry: below 11
// (280 bytes, aligned): Libelle (a one-byte text of 255), GenreTAF (byte). 11.x (529 bytes,
// packed): Libelle (a wide text of 255), GenreTAF (byte). From 12 below 20 (24 bytes, packed):
// GenreTAF (4 bytes). Once such a homework is read, it becomes an element of its entry (when the
// entry is found); a refused link is journalled and the homework kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_TravailAFaire.enregistrement.h"
#include "school/stored/timetable/NetTableDor_TravailAFaire.schema.h"
