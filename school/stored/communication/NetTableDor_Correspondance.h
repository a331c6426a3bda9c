// The stored layouts of the correspondences with the timetabling product (stored name
// "CORRESPONDANCE", table TXiCorrespondance, in a file ".COR" of its own in the older bases that
// had one), their choice and instantiator, all written by the build from
// school/tables/communication/TableDor_Correspondance.schema (its generated
// NetTableDor_Correspondance.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetCorrespondanceVLTAvantDorvan: the labels as TypeChaineCourte25 at 8 and 60, Genre at 112.
// TypeNetCorrespondanceVLTAvant11_0_0 (aligned): the labels as counted ANSI strings of 25 at 8
// and 34, Genre at 60.
// IdentVLT is the ident of an article of this base, copied as it stands: it is never translated
// into a number, so a row naming nothing is loaded and kept. The table checks it on creation and
// change.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_Correspondance.enregistrement.h"
#include "school/stored/communication/NetTableDor_Correspondance.schema.h"
