// The timetable publications' stored layouts (stored name "PUBLICATION", table TXiPublication,
// always in the single base file) and their instantiator, written by the build from
// school/tables/timetable/TableDor_Publication.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 20    TNetPublicationKRTAvantDorvan  430 bytes  read only
//   otherwise         TNetPublication                430 bytes
//
// Both (packed): 0 Ident  4 GenreRessourceEx (byte)  5 IdentRessource  9 GenrePublication
//   10 DatesPublication (52 dates, one a week)  426 IdentCalendrier (optional).
// The resource is required in the table of its extended genre; a genre beyond the staff is the
// error "Ressource inexistante" and 0, both ways (school/stored/core/RessourcesEtenduesDor.h, with
// the timetabling product's older genre byte).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Publication.enregistrement.h"
#include "school/stored/people/NetTableDor_Publication.schema.h"
