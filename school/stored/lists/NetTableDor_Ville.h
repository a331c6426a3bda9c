// The towns' stored layouts (stored name "VILLE", table TXiVille, always in the base's single file)
// and their instantiator, written by the build from school/tables/lists/TableDor_Ville.schema (its
// generated NetTableDor_Ville.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise; both layouts copy in every mode.
//
// TypeNetVille: IdentDepartement (optional). The timetabling product's older towns name their
// departement by its code: found, else created through the conversion services; a departement the
// service refuses leaves the town with none and the refusal as its error, the reading going on.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Ville.enregistrement.h"
#include "school/stored/lists/NetTableDor_Ville.schema.h"

namespace qv {

// The departement of that code (compared once normalised, "1" being "001"); else, for a code not
// empty, one created with the normalised code and the code as stored for label. 0 for an empty
// code, or when the creation is refused, whose message then joins AErreur.
Cardinal ChercherOuCreerDepartement(TBaseXi* ABase, const String& ACode, TRef<IErreur>& AErreur);

}  // namespace qv
