// The departments' stored layouts (stored name "DEPARTEMENT", table TXiDepartement, in a file
// ".DEP" of its own in this product's bases below 11) and their instantiator, written by the
// build from school/tables/core/TableDor_Departement.schema:
//
//   PQV_VELTRAC < 11        TNetDepartementVLTAvant11_0_0   40 bytes   read only
//   PQV_VELTRAC >= 11 < 12  TNetDepartementVLTAvantDorvan   72 bytes   read only
//   other bases < 20        TNetDepartementDorAvant2000     74 bytes   read only
//   otherwise               TNetDepartement                 12 bytes
//
// TypeNetDepartement: 0 Ident  4 Code  8 Libelle. TypeNetDepartementDorAvant2000: 0 Ident
// 4 Code (TypeChaineCourte3)  12 Libelle (TypeChaineCourte30). TypeNetDepartementVLTAvantDorvan:
// 0 Ident  4 Numero (TypeChaineCourte2)  10 Libelle (TypeChaineCourte30).
// TypeNetDepartementVLTAvant11_0_0: 0 Ident  4 Numero (ANSI, 2)  7 Libelle (ANSI, 32). The
// product's own layouts stored the department's number, which is read as the normalised code
// (" 9" becomes "009").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Departement.enregistrement.h"
#include "school/stored/people/NetTableDor_Departement.schema.h"
