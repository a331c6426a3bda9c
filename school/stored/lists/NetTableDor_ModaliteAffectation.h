// The teachers' assignment modes' stored layouts (stored name "MODALITEAFFECTATION", table
// TXiModaliteAffectation, always in the single base file), their instantiator and the manager of
// the two built-in modes, written by the build from
// school/tables/lists/TableDor_ModaliteAffectation.schema (its generated
// NetTableDor_ModaliteAffectation.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TNetModaliteAffectationKRTAvant1600: the origin told from the label.
//
// The older layouts hold Libelle as 25 characters (52 bytes), the one below 16 without an origin.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.enregistrement.h"
#include "school/stored/lists/NetTableDor_ModaliteAffectation.schema.h"

namespace qv {

// The built-in origin of an older mode's label in the country edition APays: "POSTE DEF" ("POST.
// DEF." in edition 1) the permanent post, "REMPLACEME" the replacement, ignoring case; the user's
// for any other label.
TypeOrigineCreationModaliteAffectation OrigineDeLibelleModaliteAffectationKRT(StringView ALibelle, Byte APays);

}  // namespace qv
