// The sub-families' stored layouts (stored name "SOUSFAMILLE", table TXiSousFamille, in a file
// ".SFM" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/assessment/TableDor_SousFamille.schema (its
// generated NetTableDor_SousFamille.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 9.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TNetSousFamilleVLTAvant11_0_0: ANSI name.
//
// TypeNetSousFamille: IdentFamille (required). The older records: KRT Nom (62). This product's Nom
// (a 34-byte short text from 11, a length byte and 19 characters before).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SousFamille.enregistrement.h"
#include "school/stored/assessment/NetTableDor_SousFamille.schema.h"
