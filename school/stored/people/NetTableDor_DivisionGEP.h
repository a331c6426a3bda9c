// The imported divisions' stored layouts (stored name "DIVISIONGEP", table TXiDivisionGEP,
// always in the single file) and their instantiator, written by the build from
// school/tables/core/TableDor_DivisionGEP.schema:
//
//   PQV_KRT < 16        TNetDivisionGEPKRTAvant1600   66 bytes   read only
//   other bases < 20    TNetDivisionGEPDorAvant2000   66 bytes   read only
//   otherwise           TNetDivisionGEP               30 bytes
//
// TypeNetDivisionGEP (packed): 0 Ident  4 Nom  8 Effectif  12 Partie  13 IdentProfPrincipal
//   (TXiProfesseurGEP, may be 0)  17 Traite  18 ANFF  22 IdentEtablissementBase (required)
//   26 IdentContrat (required when a division is saved, may be 0 when one is read).
// The older ones: Nom TypeChaineCourte16 and ANFF TypeChaineCourte4, the same fields otherwise;
// the timetabling product's names at 58 its own establishment, which the translator
// "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_DivisionGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_DivisionGEP.schema.h"
