// The stored layouts of the students read by the national student export (stored name "ELEVEGEP",
// table TXiEleveGEP, always in the single file) and their instantiator, written by the build from
// school/tables/people/TableDor_EleveGEP.schema (its generated NetTableDor_EleveGEP.schema.h lists
// the layouts with their sizes and offsets).
//
// TypeNetEleveGEP: InfoNaissance (TypeNetInfoNaissance, 21 bytes, the students'), InfoAnneeEnCours
// (33 bytes, the exit regime required), IdentEtablissementBase (required). The timetabling
// product's layouts (raw blocks) hold the texts as short strings, the two years of
// TypeNetInfosAnneesAvantDorvan and an address, which is dropped; their students get the default
// exit regime, their division's base establishment (the main one without division), no previous
// establishment, nothing to transfer and no export date. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_EleveGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_EleveGEP.schema.h"
