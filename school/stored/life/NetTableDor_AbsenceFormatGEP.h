// The national-format lines' stored layouts (stored name "ABSENCEFORMATGEP", table
// TXiAbsenceFormatGEP, in a file ".ABF" of its own in this product's bases below 11 that are not
// teacher editions) and their instantiator, written by the build from
// school/tables/life/TableDor_AbsenceFormatGEP.schema (its generated
// NetTableDor_AbsenceFormatGEP.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAbsenceFormatGEP: IdentEleve (required when read; a line without student is written with
// 0, without error), IdentMotif (optional, among the lateness reasons for T_Retard, else the
// absence reasons: the genre is read first). The older layouts end with one 4-byte field: the count
// of lateness for T_Retard, else the adjusted half-days as a Single; the other value is 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceFormatGEP.schema.h"
