// The meeting sessions' stored layouts (stored name "SESSIONRENCONTRE", table TXiSessionRencontre,
// always in the single base file), written by the build from
// school/tables/life/TableDor_SessionRencontre.schema (its generated
// NetTableDor_SessionRencontre.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TNetSessionRencontreKRTAvantDorvan: the label a wide short text, the subjects' choice the most
// taught one.
//
// TypeNetSessionRencontre: IdentPeriodeCalendrier (required), ChoixMatiereRencontre (beyond its
// type an error of the record, the first value).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SessionRencontre.enregistrement.h"
#include "school/stored/life/NetTableDor_SessionRencontre.schema.h"
