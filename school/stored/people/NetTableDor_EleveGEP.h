// The stored layouts of the students read by the national student export (stored name
// "ELEVEGEP", table TXiEleveGEP, always in the single file) and their instantiator, written by
// the build from school/tables/core/TableDor_EleveGEP.schema:
//
//   PQV_KRT below 16          TNetEleveGEPKRTAvant1600    903  read only
//   PQV_KRT from 16 to 20     TNetEleveGEPKRTAvantDorvan  899  read only
//   otherwise                 TNetEleveGEP                131
//
// TypeNetEleveGEP (131 bytes, packed; a string counts 4 bytes): 0 Ident  4 Nom  8 Prenom
// 12 Prenom2  16 Prenom3  20 NumeroDansEtablissement  24 NumeroNational  28 InfoNaissance
// (TypeNetInfoNaissance, 21 bytes, the students')  49 InfoAnneeEnCours (33 bytes, the exit
// regime required)  82 InfoAnneePrecedente (12 bytes)  94 IdentDivision  98 IdentProvenance
// 102 IdentMotifDeSortie  106 DateSortieEtablissement  114 AdhesionTransport  115 IdPrv
// 119 IdentEtablissementBase (required)  123 DateModifSconet.
// The timetabling product's layouts (raw blocks) hold the texts as short strings, the two years
// of TypeNetInfosAnneesAvantDorvan and an address, which is dropped; their students get the
// default exit regime, their division's base establishment (the main one without division), no
// previous establishment, nothing to transfer and no export date. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_VELTRAC bases.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_EleveGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_EleveGEP.schema.h"
