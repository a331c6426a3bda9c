// The subject constraints' stored layouts (stored name "CONTRAINTEMATIERECLASSE", table
// TXiContrainteMatiereClasse), written by the build from
// school/tables/timetable/TableDor_ContrainteMatiereClasse.schema: from 20.0.0.0 in the shared
// format's and this product's bases, in every version otherwise.
//
//   PQV_KRT  V < 16   TNetContrainteMatiereClasseKRTAvant1600   21 bytes (no imposed succession)
//   otherwise         TNetContrainteMatiereClasse               22 bytes
//
// TypeNetContrainteMatiereClasse (22 bytes, packed): 0 Ident  4 IdentClasse (0: every class)
//   8 IdentMatiere1  12 IdentMatiere2 (both required)  16 Incompatibilite  17 MaxHeures
//   21 GenreSuccessionImposee.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ContrainteMatiereClasse.schema.h"
