// The events' publics' stored layouts (stored name "INTERNETRELATIONEVENEMENTPUBLIC", table
// TXiInternetRelationEvenementPublic, in a file ".IPE" of its own in the older bases that had one),
// written by the build from school/tables/communication/TableDor_InternetRelationEvenementPublic.schema
// (its generated NetTableDor_InternetRelationEvenementPublic.schema.h lists the layouts with their
// sizes and offsets), and their conversions.
//
// IdentInternetEvenement is required; IdentPublic is required in the table of GenrePublic for
// classes, groups, teachers, inspectors and staff; guardians, students, tutors
// and any other genre leave the public 0 without error. Below 12 an inspector's or a staff
// member's ident is first translated from this product's older staff.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRelationEvenementPublic.schema.h"
