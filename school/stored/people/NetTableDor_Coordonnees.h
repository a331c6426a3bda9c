// The addresses' stored layout (stored name "COORDONNEES", table TXiCoordonnees, always in the
// single file) and its instantiator, written by the build from
// school/tables/core/TableDor_Coordonnees.schema:
//
// TypeNetCoordonnees (64 bytes, packed; a string counts 4 bytes): 0 Ident  4 Adresse1  8 Adresse2
//   12 Adresse3  16 Adresse4  20 CodePostal  24 IdentVille  28 IdentDepartement  32 IdentPays
//   36 AdressePrivee  37 TelephoneFixe  41 TelephonePortable (Indicatif, Numero)  49 SMSAutorise
//   50 AutreTelephone  54 Email  58 EmailAutorise  59 CourrierPapierAutorise  60 SiteInternet
// No reference is required. Older bases kept the addresses in the people's records, whose older
// layouts create the addresses.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Coordonnees.enregistrement.h"
#include "school/stored/people/NetTableDor_Coordonnees.schema.h"
