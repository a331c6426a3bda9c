// The specialities' stored layouts (stored name "SPECIALITE", table TXiSpecialite, in a file ".SPE"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from the table's schema in school/tables/contacts (the
// generated header of the same name lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// The PQV_VELTRAC layout below 11.0.0 is stored raw, not field by field.
//
// The current layout: IdentOrientation (required), IdentSecteurDActivite (optional).
// The PQV_VELTRAC layout from 11 to 20: Libelle (40 wide characters, 82 bytes), the code (5 wide
// characters, 12).
// The PQV_VELTRAC layout below 11.0.0: Libelle (a length byte and 43 ANSI characters), the code
// (a length byte and 7). No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Specialite.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Specialite.schema.h"
