// The course labels' stored layouts (stored name "LIBELLECOURS", table TXiLibelleCours, always in
// the single base file), their instantiator and the manager of the three built-in labels, written
// by the build from school/tables/lists/TableDor_LibelleCours.schema (its generated
// NetTableDor_LibelleCours.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetLibelleCoursKRTAvantDorvan: Libelle (20 characters, 42 bytes). The origin is told from the
// label in the country edition's language (OrigineDeLibelleCoursKRT).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_LibelleCours.enregistrement.h"
#include "school/stored/lists/NetTableDor_LibelleCours.schema.h"

namespace qv {

// The built-in origin of an older label in the country edition APays (1 Italian, 5 German,
// 6 English, French otherwise), ignoring case; the user's for any other label.
TypeOrigineCreationLibelleCours OrigineDeLibelleCoursKRT(StringView ALibelle, Byte APays);

}  // namespace qv
