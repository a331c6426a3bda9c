// The categories of lesson contents' stored layouts (stored name "CATEGORIECAHIERDETEXTE", table
// TXiCategorieCahierDeTexte, in the file ".CCT" of this product's bases below 11, else in the
// single base file), their instantiator and the manager of the six built-in categories, written by
// the build from school/tables/lists/TableDor_CategorieCahierDeTexte.schema (its generated
// NetTableDor_CategorieCahierDeTexte.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// The older layouts: Libelle (151 one-byte characters below 11, 150 wide characters and 2 bytes of
// padding from 11). The origin comes from the label (OrigineDeLibelle).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.enregistrement.h"
#include "school/stored/lists/NetTableDor_CategorieCahierDeTexte.schema.h"
