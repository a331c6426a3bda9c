// The natures of the teachers' posts' stored layouts (stored name "NATURESUPPORT", table
// TXiNatureSupport, always in the single base file), their instantiator and the manager of the
// four built-in natures, written by the build from school/tables/core/TableDor_NatureSupport.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
//   PQV_KRT V < 16       TNetNatureSupportKRTAvant1600   56 bytes  read only
//   other bases V < 20   TNetNatureSupportDorAvant2000   57 bytes  read only
//   otherwise            TNetNatureSupport                9 bytes
//
// TypeNetNatureSupport (9 bytes, packed): 0 Ident  4 OrigineCreation (one byte)  5 Libelle.
// TypeNetNatureSupportDorAvant2000: 0 Ident  4 OrigineCreation  5 Libelle (25 wide characters,
//   52 bytes).
// TypeNetNatureSupportKRTAvant1600: 0 Ident  4 Libelle (52 bytes); the origin comes from the
//   label, compared ignoring case and untrimmed: "BMP", "CH", "PEPS", "SNB", else the user's.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_NatureSupport.enregistrement.h"
#include "school/stored/life/NetTableDor_NatureSupport.schema.h"
