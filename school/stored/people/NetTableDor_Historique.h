// The history lines' stored layouts (stored name "HISTORIQUE", table TXiHistorique, in a file
// ".HIS" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/assessment/TableDor_Historique.schema, and their instantiator:
//
//   below 11 (any product)        TNetHistoriqueVLTAvant11_0_0  52, fields on 4-byte boundaries
//   PQV_VELTRAC from 11 to 12     TNetHistoriqueVLTAvant12_0_0  49
//   PQV_VELTRAC from 12 to 20     TNetHistoriqueVLTAvantDorvan  52, read only
//   otherwise                     TNetHistorique                52
//
// TypeNetHistorique (52 bytes, packed, no string): 0 Ident  4 IdentHistoriquePere (kept as is)
// 8 EstPere  9 Annee  13 IdentEleve (required)  17 GenreEleveHistorique  18 IdentMatiere
// 22 IdentMetaMatiere  26 GenreProfesseurHistorique  27 IdentProfesseur  31 IdentEtablissement
// 35 GenreClasseHistorique  36 IdentClasse  40 IdentNiveau  44 Occurrence  48 MoyenneEleve
// 50 MoyenneClasse. The student, the teacher and the class are resolved in the table the genre
// map gives their genre; a genre byte outside its type is an error of the record and reads as the
// current genre. The layouts below 12 hold no genre: each old ident goes through the separation
// converter of its kind ("SeparationEleveHistoriqueVLT", "SeparationProfesseurHistoriqueVLT",
// "SeparationClasseHistoriqueVLT"), which says whether it went to history and its ident there;
// without that converter the ident stays in the current table. Their establishment's ident goes
// through "SuppressionEtablissementEleveAvantDorvan" (0 without it), and below 11 the level
// without label is no level. The layout from 12 to 20 sends its student through the converter.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Historique.enregistrement.h"
#include "school/stored/people/NetTableDor_Historique.schema.h"
