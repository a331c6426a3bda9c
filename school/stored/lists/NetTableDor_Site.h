// The sites' stored layouts (stored name "SITE", table TXiSite, always in the single base file),
// their instantiator and the manager of the main site, written by the build from
// school/tables/lists/TableDor_Site.schema (its generated NetTableDor_Site.schema.h lists the
// layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TNetSiteKRTAvant1600: the default-site flag.
//
// TypeNetSiteKRTAvant1600: Nom (30 characters, 62 bytes), SiteParDefaut, which makes the site the
// main one. TypeNetSiteDorAvant20_0_0: Nom (62 bytes).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Site.enregistrement.h"
#include "school/stored/lists/NetTableDor_Site.schema.h"
