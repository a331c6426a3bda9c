// The classes' grading periods' stored layouts (stored name "RELATIONPERIODENOTATIONCLASSE", table
// TXiRelationPeriodeNotationClasse, in a file ".RPC" of its own in this product's older bases) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationClasse.schema (its generated
// NetTableDor_RelationPeriodeNotationClasse.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetRelationPeriodeNotationClasse: IdentClasse (required), IdentPeriodeNotation (0: the year),
// IdentBulletin (required). Below 20 no council date; below 11 no B2i closing. Below 12 a link
// whose class is missing (gone to the history) is refused, not created.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationClasse.schema.h"
