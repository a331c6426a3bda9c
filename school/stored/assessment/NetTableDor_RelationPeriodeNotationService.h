// The teaching services' grading periods' stored layouts (stored name
// "RELATIONPERIODENOTATIONSERVICE", table TXiRelationPeriodeNotationService, in a file ".RPS" of
// its own in this product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationService.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationPeriodeServiceVLTAvant11_0_0         32 bytes  read only, aligned
//   any V < 21           TNetRelationPeriodeNotationServiceAvant21_0_0    29 bytes  read only
//   otherwise            TNetRelationPeriodeNotationService               33 bytes
//
// TypeNetRelationPeriodeNotationService (33 bytes, packed): 0 Ident  4 IdentService (required)
//   8 IdentPeriodeNotation (0: the year)  12 PeriodeActive  13 MoyenneParSousMatiere  14 AvecBonus
//   15 UniquementNotesSupA10  16 RefBulletinSurLaClasse  17 CoefficientService
//   19 CoefficientNoteHaute  21 CoefficientNoteBasse  23 Arrondi  24 ArrondiMoyClasseGroupe
//   25 VolumeHoraire  29 NombreECTS. Below 21 no ECTS credits.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationService.schema.h"
