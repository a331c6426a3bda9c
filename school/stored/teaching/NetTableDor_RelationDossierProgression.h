// The progression folders' tree's stored layout (stored name "RELATIONDOSSIERPROGRESSION", table
// TXiRelationDossierProgression, always in the single base file, from 20.0.0.0 whatever product
// wrote the base) and its instantiator, written by the build from
// school/tables/core/TableDor_RelationDossierProgression.schema.
//
// TypeNetRelationDossierProgression (16 bytes, packed): 0 Ident  4 IdentPere (required)
//   8 IdentFils (required)  12 Ordre.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_RelationDossierProgression.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationDossierProgression.schema.h"
