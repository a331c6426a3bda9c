// The lesson contents' stored layout (stored name "CONTENUDECOURS", table TXiContenuDeCours, always
// in the single base file, from 20.0.0.0 whatever product wrote the base) and its instantiator,
// written by the build from school/tables/teaching/TableDor_ContenuDeCours.schema (its generated
// NetTableDor_ContenuDeCours.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetContenuDeCours: IdentCategorie (0 allowed).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ContenuDeCours.schema.h"
