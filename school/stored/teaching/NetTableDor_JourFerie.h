// The holidays' stored layouts (stored name "JOURFERIE", table TXiJourFerie, file ".JFE" in this
// product's bases before 11 that are not a teacher edition), written by the build from
// school/tables/core/TableDor_JourFerie.schema:
//
//   PQV_KRT      V < 20          TNetJourFerieKRTAvantDorvan   20 bytes (no label)
//   PQV_VELTRAC  V < 11          TNetJourFerieVLTAvant11_0_0  112 bytes (aligned: 0 Ident
//                                8 DateDebut 16 DateFin 24 Libelle, a length byte and 80 characters)
//   PQV_VELTRAC  11 <= V < 20    TNetJourFerieVLTAvantDorvan  182 bytes (Libelle a TypeChaineCourte80)
//   otherwise                    TNetJourFerie                 24 bytes
//
// The table appears at 20.0.0.0 in the shared format's bases, in every version otherwise.
// TypeNetJourFerie (24 bytes, packed): 0 Ident  4 DateDebut  12 DateFin  20 Libelle.
// This product's older layouts convert nothing in a deletion's record. Once the table is read,
// whatever its layout, the week-set queries forget the closed weeks they computed: holidays close
// weeks.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_JourFerie.enregistrement.h"

namespace qv {
// The closed weeks computed again at their next use.
void OublierSemainesFermees(TBaseXi* ABase);
}  // namespace qv

#include "school/stored/teaching/NetTableDor_JourFerie.schema.h"
