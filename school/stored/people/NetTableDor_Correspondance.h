// The stored layouts of the correspondences with the timetabling product (stored name
// "CORRESPONDANCE", table TXiCorrespondance, in a file ".COR" of its own in the older bases that
// had one), their choice and instantiator, all written by the build from
// school/tables/timetable/TableDor_Correspondance.schema:
//
//   PQV_VELTRAC < 11          TNetCorrespondanceVLTAvant11_0_0   64 bytes  read only
//   PQV_VELTRAC >= 11 < 20    TNetCorrespondanceVLTAvantDorvan  113 bytes  read only
//   otherwise                 TNetCorrespondance                 17 bytes
//
// TypeNetCorrespondance (packed): 0 Ident  4 IdentVLT  8 Libelle1KrT  12 Libelle2KrT  16 Genre.
// TypeNetCorrespondanceVLTAvantDorvan: the labels as TypeChaineCourte25 at 8 and 60, Genre at 112.
// TypeNetCorrespondanceVLTAvant11_0_0 (aligned): the labels as counted ANSI strings of 25 at 8
// and 34, Genre at 60.
// IdentVLT is the ident of an article of this base, copied as it stands: it is never translated
// into a number, so a row naming nothing is loaded and kept. The table checks it on creation and
// change.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Correspondance.enregistrement.h"
#include "school/stored/people/NetTableDor_Correspondance.schema.h"
