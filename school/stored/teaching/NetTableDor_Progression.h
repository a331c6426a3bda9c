// The progressions' stored layout (stored name "PROGRESSION", table TXiProgression, always in
// the single base file, from 20.0.0.0 whatever product wrote the base) and its instantiator,
// written by the build from school/tables/core/TableDor_Progression.schema.
//
// TypeNetProgression (20 bytes, packed): 0 Ident  4 Titre  8 IdentNiveau (required)
//   12 IdentMatiere (required)  16 ReferenceBO.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Progression.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Progression.schema.h"
