// The lesson contents' stored layout (stored name "CONTENUDECOURS", table TXiContenuDeCours,
// always in the single base file, from 20.0.0.0 whatever product wrote the base) and its
// instantiator, written by the build from school/tables/core/TableDor_ContenuDeCours.schema.
//
// TypeNetContenuDeCours (16 bytes, packed): 0 Ident  4 IdentCategorie (0 allowed)  8 Titre
//   12 Libelle.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ContenuDeCours.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ContenuDeCours.schema.h"
