// The categories of lesson contents' stored layouts (stored name "CATEGORIECAHIERDETEXTE", table
// TXiCategorieCahierDeTexte, in the file ".CCT" of this product's bases below 11, else in the
// single base file), their instantiator and the manager of the six built-in categories, written
// by the build from school/tables/core/TableDor_CategorieCahierDeTexte.schema. The table appears
// at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11        TNetCategorieCahierDeTexteVLTAvant11_0_0  156 bytes  read only
//   PQV_VELTRAC 11 <= V < 20  TNetCategorieCahierDeTexteVLTAvantDorvan  308 bytes  read only
//   otherwise                 TNetCategorieCahierDeTexte                  9 bytes
//
// TypeNetCategorieCahierDeTexte (packed): 0 Ident  4 OrigineCreation (one byte)  5 Libelle.
// The older layouts: 0 Ident  4 Libelle (151 one-byte characters below 11, 150 wide characters
//   and 2 bytes of padding from 11); the origin comes from the label (OrigineDeLibelle).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_CategorieCahierDeTexte.enregistrement.h"
#include "school/stored/teaching/NetTableDor_CategorieCahierDeTexte.schema.h"
