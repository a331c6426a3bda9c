// The previous years' stored layout (stored name "ANNEEPRECEDENTE", table TXiAnneePrecedente,
// always in the single base file), written by the build from
// school/tables/contacts/TableDor_AnneePrecedente.schema:
//
//   bases < 20   none (the table is absent)
//   otherwise    TNetAnneePrecedente   24 bytes, packed
//
// TypeNetAnneePrecedente: 0 Ident  4 Libelle (string)  8 PremiereDate  16 DerniereDate
// (TDateTime), every field copied both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_AnneePrecedente.enregistrement.h"
#include "school/stored/people/NetTableDor_AnneePrecedente.schema.h"
