// The timetable publications' stored layouts (stored name "PUBLICATION", table TXiPublication,
// always in the single base file) and their instantiator, written by the build from
// school/tables/communication/TableDor_Publication.schema (its generated
// NetTableDor_Publication.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// Both (packed): GenreRessourceEx (byte), DatesPublication (52 dates, one a week), IdentCalendrier
// (optional). The resource is required in the table of its extended genre; a genre beyond the staff
// is the error "Ressource inexistante" and 0, both ways
// (school/stored/core/RessourcesEtenduesDor.h, with the timetabling product's older genre byte).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_Publication.enregistrement.h"
#include "school/stored/communication/NetTableDor_Publication.schema.h"
