// The coefficient sets' stored layouts (stored name "JEUCOEFFICIENT", table TXiJeuCoefficient,
// in a file ".JEU" of its own in this product's older bases) and their instantiator, written by
// the build from school/tables/assessment/TableDor_JeuCoefficient.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetJeuCoefficientVLTAvant11_0_0   32 bytes  read only, aligned
//   PQV_VELTRAC 11 <= V < 20   TNetJeuCoefficientVLTAvantDorvan   38 bytes  read only
//   otherwise                  TNetJeuCoefficient                 16 bytes
//
// TypeNetJeuCoefficient (16 bytes, packed): 0 Ident  4 IdentClasse (required)
//   8 IdentPeriodeNotation (required)  12 Libelle. Below 20 the label at 12 is a
//   TypeChaineCourte12 (26 bytes). TypeNetJeuCoefficientVLTAvant11_0_0 (raw, aligned): 0 Ident
//   4 SuppressionClient  8 IdentClasse  12 IdentPeriodeNotation  16 Libelle (a length byte and 15
//   ANSI characters); in a teacher-edition base a set so marked is recorded as deleted by the
//   teacher. An older label whose length passes its field is an error of that record, the label
//   cut there. Every layout converts whatever the kind of change.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.enregistrement.h"
#include "school/stored/assessment/NetTableDor_JeuCoefficient.schema.h"
