// The imported disciplines' stored layouts (stored name "DISCIPLINEGEP", table TXiDisciplineGEP,
// always in the single file) and their instantiator, written by the build from
// school/tables/lists/TableDor_DisciplineGEP.schema (its generated
// NetTableDor_DisciplineGEP.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetDisciplineGEPDorAvant2000: Nom (TypeChaineCourte5), Libelle (TypeChaineCourte10). The
// timetabling product's adds 38 Traite, not loaded.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_DisciplineGEP.enregistrement.h"
#include "school/stored/lists/NetTableDor_DisciplineGEP.schema.h"
