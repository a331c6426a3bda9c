// The classes' grading periods' stored layouts (stored name "RELATIONPERIODENOTATIONCLASSE", table
// TXiRelationPeriodeNotationClasse, in a file ".RPC" of its own in this product's older bases) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationClasse.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationPeriodeClasseVLTAvant11_0_0   56 bytes  read only, aligned
//   PQV_VELTRAC V < 12   TNetRelationPeriodeClasseVLTAvant12_0_0   48 bytes  read only
//   PQV_VELTRAC V < 20   TNetRelationPeriodeClasseVLTAvantDorvan   48 bytes  read only
//   otherwise            TNetRelationPeriodeNotationClasse         56 bytes
//
// TypeNetRelationPeriodeNotationClasse (56 bytes, packed): 0 Ident  4 IdentClasse (required)
//   8 IdentPeriodeNotation (0: the year)  12 IdentBulletin (required)  16 Coefficient  18 Arrondi
//   19 NoteCloturee  20 AppCloturee  21 B2ICloture  22 DateClotureVS  30 DatePublicationReleve
//   38 DatePublicationBulletin  46 BulletinPublie  47 RelevePublie  48 DateConseilSaisie. Below
//   20 no council date; below 11 no B2i closing. Below 12 a link whose class is missing (gone to
//   the history) is refused, not created.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationClasse.schema.h"
