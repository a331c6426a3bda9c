// The sites' stored layouts (stored name "SITE", table TXiSite, always in the single base file),
// their instantiator and the manager of the main site, written by the build from
// school/tables/core/TableDor_Site.schema. The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 16      TNetSiteKRTAvant1600     71 bytes  read only, the default-site flag
//   any other V < 20    TNetSiteDorAvant20_0_0   71 bytes  read only
//   otherwise           TNetSite                 13 bytes
//
// TypeNetSite (13 bytes, packed): 0 Ident  4 OrigineCreation  5 Nom  9 Couleur.
// TypeNetSiteKRTAvant1600: 0 Ident  4 Nom (30 characters, 62 bytes)  66 Couleur
//   70 SiteParDefaut, which makes the site the main one.
// TypeNetSiteDorAvant20_0_0: 0 Ident  4 OrigineCreation  5 Nom (62 bytes)  67 Couleur.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Site.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Site.schema.h"
