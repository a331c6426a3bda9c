// The specialities' stored layouts (stored name "SPECIALITE", table TXiSpecialite, in a file ".SPE"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_Specialite.schema (its
// generated NetTableDor_Specialite.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TNetSpecialiteVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetSpecialite: IdentOrientation (required), IdentSecteurDActivite (optional).
// TypeNetSpecialiteVltAvantDorvan: Libelle (40 wide characters, 82 bytes), CodeSpecialite (5 wide
// characters, 12).
// TypeNetSpecialiteVLTAvant11_0_0: Libelle (a length byte and 43 ANSI characters), CodeSpecialite
// (a length byte and 7). No layout converts a deletion's record.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Specialite.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Specialite.schema.h"
