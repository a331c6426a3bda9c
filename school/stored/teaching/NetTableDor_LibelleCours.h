// The course labels' stored layouts (stored name "LIBELLECOURS", table TXiLibelleCours, always in
// the single base file), their instantiator and the manager of the three built-in labels, written
// by the build from school/tables/core/TableDor_LibelleCours.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 20    TNetLibelleCoursKRTAvantDorvan  46 bytes  read only
//   otherwise         TNetLibelleCours                 9 bytes
//
// TypeNetLibelleCours (packed): 0 Ident  4 OrigineCreation  5 Libelle.
// TypeNetLibelleCoursKRTAvantDorvan: 0 Ident  4 Libelle (20 characters, 42 bytes); the origin is
//   told from the label in the country edition's language (OrigineDeLibelleCoursKRT).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_LibelleCours.enregistrement.h"
#include "school/stored/teaching/NetTableDor_LibelleCours.schema.h"

namespace qv {

// The built-in origin of an older label in the country edition APays (1 Italian, 5 German,
// 6 English, French otherwise), ignoring case; the user's for any other label.
TypeOrigineCreationLibelleCours OrigineDeLibelleCoursKRT(StringView ALibelle, Byte APays);

}  // namespace qv
