// The acquisition levels' stored layout (stored name "NIVEAUDACQUISITION", table
// TXiNiveauDAcquisition), written by the build from
// school/tables/assessment/TableDor_NiveauDAcquisition.schema (its generated
// NetTableDor_NiveauDAcquisition.schema.h lists the layouts with their sizes and offsets), and the
// manager of the eight built-in levels.
//
// TypeNetNiveauDAcquisition: Couleur (0x00BBGGRR), ActifPour (a set in one byte).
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
