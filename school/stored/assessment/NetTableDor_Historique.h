// The history lines' stored layouts (stored name "HISTORIQUE", table TXiHistorique, in a file
// ".HIS" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/assessment/TableDor_Historique.schema (its generated
// NetTableDor_Historique.schema.h lists the layouts with their sizes and offsets), and their
// instantiator.
//
// TNetHistoriqueVLTAvant11_0_0: fields on 4-byte boundaries.
//
// TypeNetHistorique: IdentHistoriquePere (kept as is), IdentEleve (required). The student, the
// teacher and the class are resolved in the table the genre map gives their genre; a genre byte
// outside its type is an error of the record and reads as the current genre. The layouts below 12
// hold no genre: each old ident goes through the separation converter of its kind
// ("SeparationEleveHistoriqueVLT", "SeparationProfesseurHistoriqueVLT",
// "SeparationClasseHistoriqueVLT"), which says whether it went to history and its ident there;
// without that converter the ident stays in the current table. Their establishment's ident goes
// through "SuppressionEtablissementEleveAvantDorvan" (0 without it), and below 11 the level without
// label is no level. The layout from 12 to 20 sends its student through the converter.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Historique.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Historique.schema.h"
