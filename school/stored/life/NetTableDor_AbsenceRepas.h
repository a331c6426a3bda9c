// The meal absences' stored layouts (stored name "ABSENCEREPAS", table TXiAbsenceRepas, in a file
// ".ABR" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/assessment/TableDor_AbsenceRepas.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetAbsenceRepasVLTAvant11_0_0   48 bytes  read only, aligned
//   otherwise            TNetAbsenceRepas                 37 bytes
//
// TypeNetAbsenceRepas (37 bytes, packed): 0 Ident  4 IdentEleve (required)  8 DateRepas
// 16 GenreAbsenceRepas (the midday meal's set byte, then the evening's, as they are)  18 Reglee
// 19 IdentLettreType  23 DateEcheance  31 EnvoyerLettre  32 IdentSMSType  36 EnvoyerSMS; the
// two templates optional, their tables found by name in the base's list.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceRepas.schema.h"
