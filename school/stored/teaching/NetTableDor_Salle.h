// The rooms' stored layouts (stored name "SALLE", table TXiSalle, always in the single base file),
// their instantiator and the manager of the room with an empty name, written by the build from
// school/tables/timetable/TableDor_Salle.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 16   TNetSalleKRTAvant1600   256 bytes   read only, the e-mail not read
//   otherwise        TNetSalle                32 bytes
//
// TypeNetSalle (32 bytes, packed): 0 Ident  4 Nom  8 NombreDOccurences  12 Capacite
//   16 IdentSite (required)  20 IdentSalleGEP  24 Infos  28 EmailResponsable; EstExtraite is not
//   stored.
// TypeNetSalleKRTAvant1600: 0 Ident  4 Nom (15 characters, 32 bytes)  36 NombreDOccurences
//   40 Capacite  44 IdentSite  48 IdentSalleGEP  52 Infos (40, 82 bytes)  134 EmailResponsable
//   (60, 122 bytes).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Salle.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Salle.schema.h"
