// The news' publics' stored layouts (stored name "INTERNETRELATIONACTUALITEPUBLIC", table
// TXiInternetRelationActualitePublic, in a file ".IPA" of its own in the older bases that had one),
// written by the build from school/tables/communication/TableDor_InternetRelationActualitePublic.schema
// (its generated NetTableDor_InternetRelationActualitePublic.schema.h lists the layouts with their
// sizes and offsets), and their conversions.
//
// IdentInternetActualite is required; IdentPublic is required in the table of GenrePublic (every
// genre). A genre outside the enumeration leaves the public 0
// without error. Below 12 an inspector's or a staff member's ident is first translated from this
// product's older staff ("AgentVltEnInspecteurPedagogique", "AgentVltEnPersonnel").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRelationActualitePublic.schema.h"
