// The meeting sessions' stored layouts (stored name "SESSIONRENCONTRE", table
// TXiSessionRencontre, always in the single base file), written by the build from
// school/tables/assessment/TableDor_SessionRencontre.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 20   TNetSessionRencontreKRTAvantDorvan  89 bytes  read only: the label a wide
//                    short text, the subjects' choice the most taught one
//   otherwise        TNetSessionRencontre                42 bytes
//
// TypeNetSessionRencontre (42 bytes, packed): 0 Ident  4 Libelle  8 Jour  16 DebutSession
// 20 Duree  24 IdentPeriodeCalendrier (required)  28 DureeRencontreParDefaut
// 32 DureeInterRencontresProfesseurs  36 DureeInterRencontresResponsables
// 40 DoublerDureeRencontreParDefaut  41 ChoixMatiereRencontre (beyond its type an error of the
// record, the first value).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SessionRencontre.enregistrement.h"
#include "school/stored/life/NetTableDor_SessionRencontre.schema.h"
