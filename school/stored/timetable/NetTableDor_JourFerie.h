// The holidays' stored layouts (stored name "JOURFERIE", table TXiJourFerie, file ".JFE" in this
// product's bases before 11 that are not a teacher edition), written by the build from
// school/tables/timetable/TableDor_JourFerie.schema (its generated NetTableDor_JourFerie.schema.h lists
// the layouts with their sizes and offsets).
//
// TNetJourFerieKRTAvantDorvan: no label. TNetJourFerieVLTAvant11_0_0: Libelle a length byte and 80
// characters. TNetJourFerieVLTAvantDorvan: Libelle a TypeChaineCourte80.
//
// The table appears at 20.0.0.0 in the shared format's bases, in every version otherwise.
// This product's older layouts convert nothing in a deletion's record. Once the table is read,
// whatever its layout, the week-set queries forget the closed weeks they computed: holidays close
// weeks.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_JourFerie.enregistrement.h"

namespace qv {
// The closed weeks computed again at their next use.
void OublierSemainesFermees(TBaseXi* ABase);
}  // namespace qv

#include "school/stored/timetable/NetTableDor_JourFerie.schema.h"
