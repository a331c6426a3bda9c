// The previous years' stored layout (stored name "ANNEEPRECEDENTE", table TXiAnneePrecedente,
// always in the single base file), written by the build from
// school/tables/assessment/TableDor_AnneePrecedente.schema (its generated
// NetTableDor_AnneePrecedente.schema.h lists the layouts with their sizes and offsets).
//
//   bases < 20   none (the table is absent)
//
// TypeNetAnneePrecedente: Libelle a string, the two dates TDateTime; every field copied both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AnneePrecedente.enregistrement.h"
#include "school/stored/assessment/NetTableDor_AnneePrecedente.schema.h"
