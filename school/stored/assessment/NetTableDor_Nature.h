// The orientation natures' stored layouts (stored name "NATURE", table TXiNature, in a file ".NAT"
// of its own in this product's bases below 11), their instantiator and the manager of the five
// built-in natures, written by the build from school/tables/assessment/TableDor_Nature.schema (its
// generated NetTableDor_Nature.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// The rank is not stored: a nature read ranks 0 (a change keeps its rank); a nature created through
// a command takes the number of natures, itself included, so that it goes last.
// TypeNetNatureVLTAvantDorvan: Libelle (20 wide characters, 42 bytes).
// TypeNetNatureVLTAvant11_0_0: Libelle (23 ANSI characters, 24 bytes).
// A deletion converts nothing. The older layouts' origin comes from the label, trimmed and ignoring
// case (TXiNature::OrigineDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Nature.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Nature.schema.h"
