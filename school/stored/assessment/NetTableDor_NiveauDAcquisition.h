// The acquisition levels' stored layout (stored name "NIVEAUDACQUISITION", table
// TXiNiveauDAcquisition), written by the build from
// school/tables/assessment/TableDor_NiveauDAcquisition.schema, and the manager of the eight
// built-in levels.
//
// TypeNetNiveauDAcquisition (23 bytes): 0 Ident  4 OrigineCreation  5 Ordre  9 Abreviation
//   13 Libelle  17 Couleur (0x00BBGGRR)  21 ActifPour (a set in one byte)  22 Modifiable.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.enregistrement.h"
#include "school/stored/assessment/NetTableDor_NiveauDAcquisition.schema.h"

namespace qv {

// The built-in level of an origin (1 to 8) as it is made: its place, label, abbreviation,
// colour, the validations it serves and whether it may be modified (translated texts).
TypeNiveauDAcquisition NiveauDAcquisitionPredefini(TypeOrigineCreationNiveauDAcquisition AOrigine);

}  // namespace qv
