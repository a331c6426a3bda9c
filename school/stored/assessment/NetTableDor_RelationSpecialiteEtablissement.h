// The establishments' speciality offers' stored layouts (stored name
// "RELATIONSPECIALITEETABLISSEMENT", table TXiRelationSpecialiteEtablissement, in a file ".RSE" of
// its own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/contacts/TableDor_RelationSpecialiteEtablissement.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetRelationSpecialiteEtablissementAccueilVLTAvant11_0_0  12 bytes  read only
//   PQV_VELTRAC 11 <= V < 12   TNetRelationSpecialiteEtablissementAccueilVLTAvant12_0_0  12 bytes  read only
//   otherwise                  TNetRelationSpecialiteEtablissement                        12 bytes
//
// TypeNetRelationSpecialiteEtablissement: 0 Ident  4 IdentSpecialite (required)
// 8 IdentEtablissement (required). The older links hold at 8 a host establishment of the older
// bases (ConversionsOrientation.h), required. Every layout converts in every mode: a deletion's
// record too, its missing references reported.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationSpecialiteEtablissement.schema.h"
