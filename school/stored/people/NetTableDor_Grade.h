// The teachers' grades' stored layouts (stored name "GRADE", table TXiGrade, always in the single
// file), their instantiator and the manager of the built-in articles. The layouts and their
// choice are written by the build from school/tables/core/TableDor_Grade.schema:
//
//   PQV_KRT < 16   TNetGradeKRTAvant1600    56 bytes   read only
//   V < 20         TNetGradeDorAvant2000    57 bytes   read only
//   otherwise      TNetGrade                 9 bytes
//
// TypeNetGrade (9 bytes): 0 Ident  4 OrigineCreation  5 Libelle
// TypeNetGradeDorAvant2000 (57 bytes): 0 Ident  4 OrigineCreation  5 Libelle (TypeChaineCourte25)
// TypeNetGradeKRTAvant1600 (56 bytes): 0 Ident  4 Libelle (TypeChaineCourte25); the origin from
//   the label, compared ignoring case (accents count) with the built-in labels.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Grade.enregistrement.h"
#include "school/stored/people/NetTableDor_Grade.schema.h"
