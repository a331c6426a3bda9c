// The lateness' stored layouts (stored name "RETARD", table TXiRetard, in a file ".RET" of its own
// in this product's bases below 11 that are not teacher editions) and their instantiator, written
// by the build from school/tables/life/TableDor_Retard.schema (its generated
// NetTableDor_Retard.schema.h lists the layouts with their sizes and offsets). The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise. A deletion converts
// nothing.
//
// TNetRetardVLTAvantDorvan: packed with its gaps.
//
// TypeNetRetard: IdentEleve (required). The older layouts name the letter and SMS flags
// Selectionne, SMSSelectionne and SelectionneEntreprise, and hold the establishment's code, which
// is not read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Retard.enregistrement.h"
#include "school/stored/life/NetTableDor_Retard.schema.h"
