// The departments' stored layouts (stored name "DEPARTEMENT", table TXiDepartement, in a file
// ".DEP" of its own in this product's bases below 11) and their instantiator, written by the build
// from school/tables/lists/TableDor_Departement.schema (its generated
// NetTableDor_Departement.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetDepartementDorAvant2000: Code (TypeChaineCourte3), Libelle (TypeChaineCourte30).
// TypeNetDepartementVLTAvantDorvan: Numero (TypeChaineCourte2), Libelle (TypeChaineCourte30).
// TypeNetDepartementVLTAvant11_0_0: Numero (ANSI, 2), Libelle (ANSI, 32). The product's own layouts
// stored the department's number, which is read as the normalised code (" 9" becomes "009").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Departement.enregistrement.h"
#include "school/stored/lists/NetTableDor_Departement.schema.h"
