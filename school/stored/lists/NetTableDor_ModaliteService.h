// The teachers' service modes' stored layouts (stored name "MODALITESERVICE", table
// TXiModaliteService, always in the single base file), their instantiator and the manager of the
// three built-in modes, written by the build from
// school/tables/lists/TableDor_ModaliteService.schema (its generated
// NetTableDor_ModaliteService.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TNetModaliteServiceKRTAvant1600: the origin told from the label.
//
// The older layouts hold Libelle as 25 characters (52 bytes), the one below 16 without an origin.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_ModaliteService.enregistrement.h"
#include "school/stored/lists/NetTableDor_ModaliteService.schema.h"

namespace qv {

// The built-in origin of an older mode's label in the country edition APays: "MI-TMPS" half time,
// "TMPS PART" shared time, "TMPS PLEIN" ("TEMPO PIENO" in edition 1) full time, ignoring case;
// the user's for any other label.
TypeOrigineCreationModaliteService OrigineDeLibelleModaliteServiceKRT(StringView ALibelle, Byte APays);

}  // namespace qv
