// The generic appraisals' stored layouts (stored name "APPRECIATIONGENERIQUE", table
// TXiAppreciationGenerique, in a file ".AGN" of its own in this product's older bases) and their
// instantiator, written by the build from
// school/tables/assessment/TableDor_AppreciationGenerique.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetAppreciationGeneriqueVLTAvant11_0_0   272 bytes  read only, aligned
//   otherwise            TNetAppreciationGenerique                  16 bytes
//
// TypeNetAppreciationGenerique (16 bytes, packed): 0 Ident  4 IdentFamilleGenerique (required)
//   8 Libelle  12 IdentProfesseur.
// TypeNetAppreciationGeneriqueVLTAvant11_0_0 (raw, aligned): 0 Ident  4 SuppressionClient
//   8 IdentFamilleGenerique  12 Libelle (a length byte and 255 ANSI characters)
//   268 IdentProfesseur; in a teacher-edition base an appraisal so marked is recorded as deleted
//   by the teacher.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.enregistrement.h"
#include "school/stored/assessment/NetTableDor_AppreciationGenerique.schema.h"
