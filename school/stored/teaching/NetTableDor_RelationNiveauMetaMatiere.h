// The stored layouts of the meta-subjects shown per level (stored name "RELATIONNIVEAUMETAMATIERE",
// table TXiRelationNiveauMetaMatiere, in a file ".RNM" of its own in this product's bases below 11
// that had one), written by the build from
// school/tables/teaching/TableDor_RelationNiveauMetaMatiere.schema (its generated
// NetTableDor_RelationNiveauMetaMatiere.schema.h lists the layouts with their sizes and offsets).
//
//   PQV_DORVAN, PQV_KRT < 20.0.0.0         none (the table appears at 20.0.0.0)
//
// The 12-byte records: IdentNiveau and IdentMetaMatiere (both required). They hold neither the
// order nor the display flag: a link read from them gets a new link's (order 0, shown), a change
// replayed keeps the values in memory. The teacher edition's 20 bytes (raw, aligned) add 12 Ordre
// 16 EstAffiche (17..19 padding), copied.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationNiveauMetaMatiere.schema.h"
