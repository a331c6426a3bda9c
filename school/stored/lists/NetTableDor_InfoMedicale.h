// The medical-information items' stored layouts (stored name "INFOMEDICALE", table TXiInfoMedicale,
// in a file ".IFM" of its own in the older bases that had one), their instantiator and the manager
// of the 23 built-in items, written by the build from
// school/tables/lists/TableDor_InfoMedicale.schema (its generated NetTableDor_InfoMedicale.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
// TypeNetInfoMedicale: OrigineCreation (Cardinal), TypeInfo (Cardinal). The origin and the kind are
// ordinals in 4 bytes: the low byte is read (the other bytes are not looked at; beyond its
// enumeration an error of the record, the first value read, the article kept) and they are written
// zero-extended. The older items hold no origin: it comes from the label and the kind
// (OrigineCreationInfoMedicaleDeLibelle).
// TypeNetInfoMedicaleVLTAvant12_0_0: Libelle (TypeChaineCourte50).
// TypeNetInfoMedicaleVLTAvant11_0_0 (aligned): Libelle (ANSI, 50), then 3 bytes of padding.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_InfoMedicale.enregistrement.h"
#include "school/stored/lists/NetTableDor_InfoMedicale.schema.h"

namespace qv {

// The built-in item of that kind whose label is ALibelle trimmed of blanks and control
// characters, compared ignoring case (accents count) with the built-in labels in their order; the
// user's origin for any other label or kind.
TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDeLibelle(const String& ALibelle,
                                                                     TypeGenreInfoMedicale ATypeInfo);

}  // namespace qv
