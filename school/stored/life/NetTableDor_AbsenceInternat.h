// The boarding absences' stored layouts (stored name "ABSENCEINTERNAT", table TXiAbsenceInternat,
// in a file ".ABI" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from
// school/tables/life/TableDor_AbsenceInternat.schema (its generated
// NetTableDor_AbsenceInternat.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise. Every layout
// copies in every mode.
//
// TypeNetAbsenceInternat: IdentEleve (required), IdentMotif (an absence reason). The older layout
// names the letter and SMS flags Selectionnee and SMSSelectionne.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceInternat.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceInternat.schema.h"
