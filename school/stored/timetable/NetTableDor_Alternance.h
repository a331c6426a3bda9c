// The week alternations' stored layouts (stored name "ALTERNANCE", table TXiAlternance, always in
// the single base file), their instantiator and the manager of the five built-in alternations,
// written by the build from school/tables/timetable/TableDor_Alternance.schema (its generated
// NetTableDor_Alternance.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetAlternance: ChoixFrequence (one byte: bit 0 H, bit 1 QZ1, bit 2 QZ2), DomaineAlternance (8
// bytes: bit k of the first seven for week k, then one byte).
// TypeNetAlternanceDorAvant2000: Code (3 wide characters, 8 bytes).
// The origin comes from the code (OrigineCreationAlternanceDeCode). An origin beyond its
// enumeration, or a frequency byte with a bit beyond H, QZ1 and QZ2, is an error of the record,
// which reads the user's origin or the empty set and is kept.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Alternance.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Alternance.schema.h"

namespace qv {

// The origin of a timetabling product's alternation below 16, from its code and numerator: the
// empty code, "H", "Q", "Q1", "Q2", "T1", "T2", "T3", "T12", "T13", "T23", "S1", "S2" compared
// ignoring case give the built-in origins in that order; else "F" followed by a week 1..52 with
// a numerator of 0, or the week alone with a numerator of 1 (exact texts), the explicit weekly
// one; anything else the user's.
TypeOrigineCreationAlternance OrigineCreationAlternanceDeCode(const String& ACode, Cardinal ANumerateur);

}  // namespace qv
