// The calendar periods' stored layouts (stored name "PERIODECALENDRIER", table
// TXiPeriodeCalendrier, always in the single base file), their instantiator and the manager of the
// whole-year period, written by the build from
// school/tables/timetable/TableDor_PeriodeCalendrier.schema (its generated
// NetTableDor_PeriodeCalendrier.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 9.0.0.0 in PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC bases,
// in every version otherwise.
//
// TNetPeriodeCalendrierKRTAvant1600: origin from the root label.
//
// TypeNetPeriodeCalendrierDorAvant2000: Libelle (25 characters, 52), Abreviation (2, 6),
// LibelleRacine (25, 52). The timetabling product's, below 16, without the origin (every offset one
// less).
#pragma once

#include "core/base/Types.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.enregistrement.h"
#include "school/stored/timetable/NetTableDor_PeriodeCalendrier.schema.h"

namespace qv {

// The whole-year period's label, with its two leading blanks.
extern const char16_t* const CLibellePeriodeAnneeComplete;

// The origin the timetabling product's older periods take from their root label, in the country
// edition APays: the whole-year label (ignoring case, accents kept, its two blanks included), a
// term or semester label of the edition, "F" or a week number 1 to 52 written plainly; else the
// user's.
TypeOrigineCreationPeriodeCalendrier OrigineDeLibelleRacineKRT(const String& ALibelleRacine, Byte APays);

}  // namespace qv
