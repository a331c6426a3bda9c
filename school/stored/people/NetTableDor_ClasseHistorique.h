// The history classes' stored layouts (stored name "CLASSEHISTORIQUE", table TXiClasseHistorique,
// always in the single file) and their instantiator, written by the build from
// school/tables/assessment/TableDor_ClasseHistorique.schema:
//
//   PQV_KRT V < 20   TNetClasseHistoriqueKRTAvant20_0_0    8 bytes   read only
//   otherwise        TNetClasseHistorique                 12 bytes
//
// TypeNetClasseHistorique (12 bytes, packed): 0 Ident  4 Nom  8 IdentNiveau (required both ways).
// TypeNetClasseHistoriqueKRTAvant20_0_0 (8 bytes): 0 Ident  4 Nom. Those classes had no level,
// which the table requires: a base holding one is refused whole (EExceptionLectureFichier naming
// the table and the base's version), so that nothing of it is loaded half.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ClasseHistorique.h"
#include "school/stored/people/NetTableDor_ClasseHistorique.schema.h"
