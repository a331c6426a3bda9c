// The natures of the teachers' posts' stored layouts (stored name "NATURESUPPORT", table
// TXiNatureSupport, always in the single base file), their instantiator and the manager of the four
// built-in natures, written by the build from school/tables/lists/TableDor_NatureSupport.schema (its
// generated NetTableDor_NatureSupport.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetNatureSupportDorAvant2000: Libelle (25 wide characters, 52 bytes).
// The origin comes from the label, compared ignoring case and untrimmed: "BMP", "CH", "PEPS",
// "SNB", else the user's.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_NatureSupport.enregistrement.h"
#include "school/stored/lists/NetTableDor_NatureSupport.schema.h"
