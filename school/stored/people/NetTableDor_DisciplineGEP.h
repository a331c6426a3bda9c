// The imported disciplines' stored layouts (stored name "DISCIPLINEGEP", table TXiDisciplineGEP,
// always in the single file) and their instantiator, written by the build from
// school/tables/core/TableDor_DisciplineGEP.schema:
//
//   PQV_KRT < 16        TNetDisciplineGEPKRTAvant1600   39 bytes   read only
//   other bases < 20    TNetDisciplineGEPDorAvant2000   38 bytes   read only
//   otherwise           TNetDisciplineGEP               12 bytes
//
// TypeNetDisciplineGEP: 0 Ident  4 Nom  8 Libelle. TypeNetDisciplineGEPDorAvant2000: 0 Ident
// 4 Nom (TypeChaineCourte5)  16 Libelle (TypeChaineCourte10); the timetabling product's adds
// 38 Traite, not loaded.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_DisciplineGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_DisciplineGEP.schema.h"
