// The teachers' functions' stored layouts (stored name "FONCTIONPROF", table TXiFonctionProf,
// always in the single file), their instantiator and the manager of the six built-in functions.
// The layouts and their choice are written by the build from
// school/tables/core/TableDor_FonctionProf.schema:
//
//   PQV_KRT < 16   TNetFonctionProfKRTAvant1600    56 bytes   read only
//   V < 20         TNetFonctionProfDorAvant2000    57 bytes   read only
//   otherwise      TNetFonctionProf                 9 bytes
//
// TypeNetFonctionProf (9 bytes): 0 Ident  4 OrigineCreation  5 Libelle
// TypeNetFonctionProfDorAvant2000 (57 bytes): 0 Ident  4 OrigineCreation  5 Libelle (TypeChaineCourte25)
// TypeNetFonctionProfKRTAvant1600 (56 bytes): 0 Ident  4 Libelle (TypeChaineCourte25); the origin
//   from the label, compared ignoring case with the built-in labels.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_FonctionProf.enregistrement.h"
#include "school/stored/people/NetTableDor_FonctionProf.schema.h"
