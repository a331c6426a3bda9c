// The lateness' stored layouts (stored name "RETARD", table TXiRetard, in a file ".RET" of its own
// in this product's bases below 11 that are not teacher editions) and their instantiator, written
// by the build from school/tables/assessment/TableDor_Retard.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise. A deletion converts
// nothing.
//
//   PQV_VELTRAC V < 11   TNetRetardVLTAvant11_0_0   72 bytes  read only, aligned
//   PQV_VELTRAC V < 20   TNetRetardVLTAvantDorvan   80 bytes  read only, packed with its gaps
//   otherwise            TNetRetard                 48 bytes
//
// TypeNetRetard (48 bytes, packed): 0 Ident  4 Place  8 IdentEleve (required)  12 IdentMotif
// 16 Regle  17 IdentLettreType  21 DateEcheance  29 EnvoyerLettre  30 IdentSMSType  34 EnvoyerSMS
// 35 Duree  39 IdentProfesseur  43 IdentLettreTypeEntreprise  47 EnvoyerLettreEntreprise. The
// older layouts name the letter and SMS flags Selectionne, SMSSelectionne and
// SelectionneEntreprise, and hold the establishment's code, which is not read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Retard.enregistrement.h"
#include "school/stored/life/NetTableDor_Retard.schema.h"
