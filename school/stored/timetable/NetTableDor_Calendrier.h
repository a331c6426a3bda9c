// The calendars' stored layouts (stored name "CALENDRIER", table TXiCalendrier, always in the
// single file) and their instantiator, written by the build from
// school/tables/timetable/TableDor_Calendrier.schema (its generated NetTableDor_Calendrier.schema.h
// lists the layouts with their sizes and offsets).
//
// The table appears at 12.0.0.0 in this product's bases, at 20.0.0.0 in the shared format's, in
// every version otherwise.
//
// TypeNetCalendrierDorAvant2000: Libelle (TypeChaineCourte25, 52 bytes). The label is the text of
// its stored length.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Calendrier.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Calendrier.schema.h"
