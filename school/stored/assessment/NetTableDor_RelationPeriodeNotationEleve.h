// The students' mentions by grading period: their stored layouts (stored name
// "RELATIONPERIODENOTATIONELEVE", table TXiRelationPeriodeNotationEleve, in a file ".RPE" of its
// own in this product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationPeriodeNotationEleve.schema (its generated
// NetTableDor_RelationPeriodeNotationEleve.schema.h lists the layouts with their sizes and
// offsets). The table appears at 10.0.0.0 in PQV_VELTRAC bases, at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise.
//
// TNetRelationPeriodeEleveVLTAvant11_0_0: ANSI comment.
//
// TypeNetRelationPeriodeNotationEleve: IdentPeriodeNotation, IdentEleve and IdentMention (all
// required). The older layouts keep the comment as a short text, checked against its room.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationPeriodeNotationEleve.schema.h"
