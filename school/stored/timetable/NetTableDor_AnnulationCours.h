// The cancellations' stored layouts (stored name "ANNULATIONCOURS", table TXiAnnulationCours, file
// ".ANC" in this product's bases before 11 that are not a teacher edition), written by the build
// from school/tables/timetable/TableDor_AnnulationCours.schema (its generated
// NetTableDor_AnnulationCours.schema.h lists the layouts with their sizes and offsets).
//
// TNetAnnulationCoursVLTAvant11_0_0: 7-byte weeks.
//
// The table appears at 20.0.0.0 in the shared format's bases, at 8.0.1.0 in this product's, in
// every version otherwise.
//
// The course is required; the cause's article is stored only for an absence (its ident, required on
// writing, 0 allowed on reading), 0 for every other kind of cause. The older layouts' signed cause:
// an absence's ident when positive, else 0 manual, -1 to make room, -2 temporary; in this product's
// layouts -3 is manual and labels the course for the class council over the cancelled weeks; any
// other negative value is an absence without article. From 16 the timetabling product stored the
// kind of cause (TypeGenreCauseAnnulation) before it. A deletion's record (conversion mode 2)
// converts nothing but in this product's older layouts, which never label then.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_AnnulationCours.enregistrement.h"
#include "school/stored/timetable/NetTableDor_AnnulationCours.schema.h"

namespace qv {

// The kind of cause and the absence's ident of a signed cause of the older layouts; -3 gives
// cacManuelle and sets ALabelConseil (this product's layouts only; the timetabling product's
// leave any other negative value an absence without article).
TypeCauseAnnulationCours GenreDeCauseSignee(Integer ACause, bool ALayoutVLT, bool& ALabelConseil);

}  // namespace qv
