// The web spaces' settings tree's stored layouts (stored name "PUBLICATIONSURINTERNET", table
// TXiPublicationSurInternet, in a file ".PSI" of its own in the older bases) and their
// instantiator, written by the build from
// school/tables/contacts/TableDor_PublicationSurInternet.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetPublicationSurInternetVLTAvant11_0_0  220 bytes  read only, aligned
//   otherwise            TNetPublicationSurInternet                 41 bytes
//
// TypeNetPublicationSurInternet (41 bytes, packed): 0 Ident  4 IdentPere (an ident of the table,
//   copied as is)  8 Nom  12 Indice  16 TypeVariable (4 bytes, its low byte read, checked)
//   20 Valeur  24 ValeurParDefaut  28 ValeurModifie  29 Rang  33 RangParDefaut  37 RangModifie
//   38 Publie  39 PublieParDefaut  40 PublieModifie
// Below 11, at natural alignment: the name an ANSI short text of 30 at 8, the type one byte at
// 44, the value and default ANSI short texts of 80 at 45 and 126, the flags and ranks after.
// Nothing is converted for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_PublicationSurInternet.enregistrement.h"
#include "school/stored/people/NetTableDor_PublicationSurInternet.schema.h"
