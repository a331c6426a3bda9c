// The establishments' stored layout (stored name "ETABLISSEMENT", table TXiEtablissement, always
// in the single file) and its instantiator, written by the build from
// school/tables/core/TableDor_Etablissement.schema:
//
//   TypeNetEtablissement (41 bytes, packed; a string counts 4 bytes): 0 Ident  4 Nom
//   8 Abreviation  12 Sigle  16 IdentCoordonnees  20 IdentGenreEtablissement  24 Utilisation (one
//   byte, bit i for value i)  25 NumeroRNE  29 Academie  33 IdentZone  37 Statut (4-byte ordinal)
//
// The three references may be 0. A uses' byte or a status outside its type is an error of the
// record, which is still loaded with no use, or public.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Etablissement.enregistrement.h"
#include "school/stored/people/NetTableDor_Etablissement.schema.h"
