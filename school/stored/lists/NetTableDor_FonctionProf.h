// The teachers' functions' stored layouts (stored name "FONCTIONPROF", table TXiFonctionProf,
// always in the single file), their instantiator and the manager of the six built-in functions. The
// layouts and their choice are written by the build from
// school/tables/lists/TableDor_FonctionProf.schema (its generated NetTableDor_FonctionProf.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetFonctionProfDorAvant2000: Libelle (TypeChaineCourte25).
// TypeNetFonctionProfKRTAvant1600: Libelle (TypeChaineCourte25). The origin from the label,
// compared ignoring case with the built-in labels.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_FonctionProf.enregistrement.h"
#include "school/stored/lists/NetTableDor_FonctionProf.schema.h"
