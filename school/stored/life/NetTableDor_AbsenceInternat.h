// The boarding absences' stored layouts (stored name "ABSENCEINTERNAT", table TXiAbsenceInternat,
// in a file ".ABI" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_AbsenceInternat.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise. Every layout copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetAbsenceInternatVLTAvant11_0_0   64 bytes  read only, aligned
//   otherwise            TNetAbsenceInternat                 47 bytes
//
// TypeNetAbsenceInternat (47 bytes, packed): 0 Ident  4 IdentEleve (required)  8 IdentMotif (an
// absence reason)  12 DateDebut  20 DateFin  28 Reglee  29 IdentLettreType  33 DateEcheance
// 41 EnvoyerLettre  42 IdentSMSType  46 EnvoyerSMS. The older layout names the letter and SMS
// flags Selectionnee and SMSSelectionne.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AbsenceInternat.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceInternat.schema.h"
