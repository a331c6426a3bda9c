// The teachers' grades' stored layouts (stored name "GRADE", table TXiGrade, always in the single
// file), their instantiator and the manager of the built-in articles. The layouts and their choice
// are written by the build from school/tables/lists/TableDor_Grade.schema (its generated
// NetTableDor_Grade.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetGradeDorAvant2000: Libelle (TypeChaineCourte25).
// TypeNetGradeKRTAvant1600: Libelle (TypeChaineCourte25). The origin from the label, compared
// ignoring case (accents count) with the built-in labels.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Grade.enregistrement.h"
#include "school/stored/lists/NetTableDor_Grade.schema.h"
