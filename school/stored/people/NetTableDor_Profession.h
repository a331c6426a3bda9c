// The professions' stored layouts (stored name "PROFESSION", table TXiProfession, in a file ".PON"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/people/TableDor_Profession.schema (its
// generated NetTableDor_Profession.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TNetProfessionVLTAvant11_0_0: ANSI texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Profession.enregistrement.h"
#include "school/stored/people/NetTableDor_Profession.schema.h"
