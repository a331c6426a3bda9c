// The disciplines' stored layouts (stored name "DISCIPLINE", table TXiDiscipline, in a file
// ".DSP" of its own in this product's bases below 11) and their instantiator, written by the
// build from school/tables/core/TableDor_Discipline.schema:
//
//   PQV_VELTRAC < 11        TNetDisciplineVLTAvant11_0_0   32 bytes   read only
//   PQV_VELTRAC >= 11 < 12  TNetDisciplineVLTAvant12_0_0   54 bytes   read only
//   other bases < 20        TNetDisciplineDorAvant2000     58 bytes   read only
//   otherwise               TNetDiscipline                 16 bytes
//
// TypeNetDiscipline: 0 Ident  4 Nom  8 IdentDisciplineGEP (TXiDisciplineGEP, may be 0)  12 Libelle.
// TypeNetDisciplineDorAvant2000: 0 Ident  4 Nom (TypeChaineCourte8)  22 IdentDisciplineGEP
// 26 Libelle (TypeChaineCourte15). The product's layouts below 12 hold the code, read as the
// name, and no imported discipline: TypeNetDisciplineVLTAvant12_0_0: 0 Ident  4 Code
// (TypeChaineCourte8)  22 Libelle (TypeChaineCourte15); TypeNetDisciplineVLTAvant11_0_0
// (aligned): 0 Ident  4 Code (ANSI, 8)  13 Libelle (ANSI, 15).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Discipline.enregistrement.h"
#include "school/stored/people/NetTableDor_Discipline.schema.h"
