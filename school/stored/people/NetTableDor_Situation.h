// The family situations' stored layouts (stored name "SITUATION", table TXiSituation, in a file
// ".SIT" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/people/TableDor_Situation.schema (its
// generated NetTableDor_Situation.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
// TNetSituationVLTAvant11_0_0: ANSI texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Situation.enregistrement.h"
#include "school/stored/people/NetTableDor_Situation.schema.h"
