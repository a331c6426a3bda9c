// The rooms' stored layouts (stored name "SALLE", table TXiSalle, always in the single base file),
// their instantiator and the manager of the room with an empty name, written by the build from
// school/tables/timetable/TableDor_Salle.schema (its generated NetTableDor_Salle.schema.h lists the
// layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TNetSalleKRTAvant1600: the e-mail not read.
//
// TypeNetSalle: IdentSite (required). EstExtraite is not stored.
// TypeNetSalleKRTAvant1600: Nom (15 characters, 32 bytes), Infos (40, 82 bytes), EmailResponsable
// (60, 122 bytes).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Salle.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Salle.schema.h"
