// The students' absences' stored layouts (stored name "ABSENCEELEVE", table TXiAbsenceEleve, in a
// file ".ABE" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from
// school/tables/assessment/TableDor_AbsenceEleve.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetAbsenceEleveVLTAvant11_0_0   72 bytes  read only, aligned
//   PQV_VELTRAC V < 20   TNetAbsenceEleveVLTAvantDorvan   73 bytes  read only
//   otherwise            TNetAbsenceEleve                 55 bytes
//
// TypeNetAbsenceEleve (55 bytes, packed): 0 Ident  4 PlaceDebut  8 PlaceFin  12 IdentEleve
// (required)  16 IdentMotif  20 DemiJourneesBulletin  24 CauseSante  25 MotifRecevable
// 26 HorsEtablissement  27 Reglee  28 IdentLettreType  32 DateEcheance  40 EnvoyerLettre
// 41 IdentSMSType  45 EnvoyerSMS  46 IdentProfesseur  50 IdentLettreTypeEntreprise
// 54 EnvoyerLettreEntreprise; the templates optional, their tables found by name in the base's
// list. The older layouts name the letter and SMS flags Selectionnee, SMSSelectionne and
// SelectionneeEntreprise, and hold the establishment's code, which is not read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceEleve.schema.h"
