// The modalities' stored layouts (stored name "MODALITE", table TXiModalite, always in the single
// base file), their instantiator and the manager of the empty and general-course modalities,
// written by the build from school/tables/lists/TableDor_Modalite.schema (its generated
// NetTableDor_Modalite.schema.h lists the layouts with their sizes and offsets). The table appears
// at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetModalite: IdentModaliteGEP (0 allowed).
// TypeNetModaliteKRTAvant20_0_0: Code (2 characters, 6 bytes), Libelle (15 characters, 32 bytes).
// The origin is told from the code (OrigineDeCodeModaliteKRT).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Modalite.enregistrement.h"
#include "school/stored/lists/NetTableDor_Modalite.schema.h"

namespace qv {

// The built-in origin of an older modality's code in the country edition APays: the empty code
// the empty modality, "CG" ("ss" in edition 1, "AF" in edition 5) ignoring case the general
// course; the user's for any other code.
TypeOrigineCreationModalite OrigineDeCodeModaliteKRT(StringView ACode, Byte APays);

}  // namespace qv
