// The students' absences' stored layouts (stored name "ABSENCEELEVE", table TXiAbsenceEleve, in a
// file ".ABE" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/life/TableDor_AbsenceEleve.schema
// (its generated NetTableDor_AbsenceEleve.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetAbsenceEleve: IdentEleve (required). The templates optional, their tables found by name in
// the base's list. The older layouts name the letter and SMS flags Selectionnee, SMSSelectionne and
// SelectionneeEntreprise, and hold the establishment's code, which is not read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceEleve.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceEleve.schema.h"
