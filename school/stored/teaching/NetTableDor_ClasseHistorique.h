// The history classes' stored layouts (stored name "CLASSEHISTORIQUE", table TXiClasseHistorique,
// always in the single file) and their instantiator, written by the build from
// school/tables/teaching/TableDor_ClasseHistorique.schema (its generated
// NetTableDor_ClasseHistorique.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetClasseHistorique: IdentNiveau (required both ways).
// Those classes had no level, which the table requires: a base holding one is refused whole
// (EExceptionLectureFichier naming the table and the base's version), so that nothing of it is
// loaded half.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/stored/teaching/NetTableDor_ClasseHistorique.schema.h"
