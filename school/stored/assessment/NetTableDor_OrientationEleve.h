// The students' orientation wishes' stored layouts (stored name "ORIENTATIONELEVE", table
// TXiOrientationEleve, in a file ".ORE" of its own in this product's bases below 11 that are not
// teacher editions) and their instantiator, written by the build from
// school/tables/assessment/TableDor_OrientationEleve.schema (its generated
// NetTableDor_OrientationEleve.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TNetOrientationEleveVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetOrientationEleve: IdentEleve (required), IdentOrientation, IdentSpecialite,
// IdentEtablissement, IdentOption and IdentZone (all optional). The input origin is never carried:
// written 0 (OSO_Aucune), never read; the detailed opinion is not stored. A kind or opinion byte
// outside its enumeration is an error of the record, read as the first value, the wish kept.
// TypeNetOrientationEleveVltAvantDorvan: the same, 29 the ident of an older comment
//   (IdentCommentaireOrientation) in place of the text. TypeNetOrientationEleveVLTAvant12_0_0: the
//   same, 21 an older host establishment (optional, ConversionsOrientation.h).
// TypeNetOrientationEleveVLTAvant11_0_0: at 28 an older host establishment; bytes 5-7, 13-15 and
// 46-47 unused. A teacher edition's deletion flag is recorded after the wish is read.
// The older wishes' comments are empty: the older comments' table is not read (its layout is
//   not built), so no ident names a text. An older wish whose student is not found is dropped when
//   the student went to the history, else kept with student 0 and its error. The current layout
//   and the layout below 11 convert nothing for a deletion's record; the two others convert in
//   every mode.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_OrientationEleve.schema.h"
