// The disciplines' stored layouts (stored name "DISCIPLINE", table TXiDiscipline, in a file ".DSP"
// of its own in this product's bases below 11) and their instantiator, written by the build from
// school/tables/lists/TableDor_Discipline.schema (its generated NetTableDor_Discipline.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetDiscipline: IdentDisciplineGEP (TXiDisciplineGEP, may be 0).
// TypeNetDisciplineDorAvant2000: Nom (TypeChaineCourte8), Libelle (TypeChaineCourte15). The
// product's layouts below 12 hold the code, read as the name, and no imported discipline:
// TypeNetDisciplineVLTAvant12_0_0: Code (TypeChaineCourte8), Libelle (TypeChaineCourte15).
// TypeNetDisciplineVLTAvant11_0_0: Code (ANSI, 8), Libelle (ANSI, 15).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Discipline.enregistrement.h"
#include "school/stored/lists/NetTableDor_Discipline.schema.h"
