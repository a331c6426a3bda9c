// The imported teachers' stored layouts (stored name "PROFESSEURGEP", table TXiProfesseurGEP,
// always in the single file; from 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases)
// and their instantiator, written by the build from school/tables/core/TableDor_ProfesseurGEP.schema:
//
//   PQV_KRT < 16        TNetProfesseurGEPKRTAvant1600     250 bytes   read only
//   other bases < 20    TNetProfesseurGEPDORAvant20_0_0   250 bytes   read only
//   otherwise           TNetProfesseurGEP                 38 bytes
//
// TypeNetProfesseurGEP (packed, a string counting 4): 0 Ident  4 NumeroIndividu
//   8 IdentDiscipline (TXiDisciplineGEP, may be 0)  12 Nom  16 Prenom  20 Abreviation  24 Sexe
//   28 Traite  29 IdentEtablissementBase (required)  33 TypeRessourceProf  34 Fonction.
// The older ones: the texts in fixed room (TypeChaineCourte10 the individual number, 30 the
// name, 16 the first name, 5 the abbreviation, 50 the function), the same fields otherwise; the
// timetabling product's names at 143 its own establishment, which the translator
// "SuppressionEtablissementKRTAvantDorvan" turns into a base establishment's ident. Both keep
// the national discipline as stored.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ProfesseurGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_ProfesseurGEP.schema.h"
