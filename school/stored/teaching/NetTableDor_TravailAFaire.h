// The homework's stored layouts (stored name "TRAVAILAFAIRE", table TXiTravailAFaire; its own file
// ".TAF" in this product's bases below 11; from 20.0.0.0 in PQV_DORVAN and PQV_KRT bases) and its
// instantiator, written by the build from school/tables/core/TableDor_TravailAFaire.schema.
//
// TypeNetTravailAFaire (24 bytes, packed): 0 Ident  4 Date  12 Libelle  16 GenreTAF (4 bytes)
//   20 Titre.
// This product's older layouts, read only, hold no title and name the homework's entry:
//   below 11 (280 bytes, aligned): 0 Ident  8 Date  16 Libelle (a one-byte text of 255)
//     272 GenreTAF (byte)  276 IdentCahierDeTexte;
//   11.x (529 bytes, packed): 0 Ident  4 Date  12 Libelle (a wide text of 255)  524 GenreTAF
//     (byte)  525 IdentCahierDeTexte;
//   from 12 below 20 (24 bytes, packed): 0 Ident  4 Date  12 Libelle  16 GenreTAF (4 bytes)
//     20 IdentCahierDeTexte.
// Once such a homework is read, it becomes an element of its entry (when the entry is found); a
// refused link is journalled and the homework kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_TravailAFaire.enregistrement.h"
#include "school/stored/teaching/NetTableDor_TravailAFaire.schema.h"
