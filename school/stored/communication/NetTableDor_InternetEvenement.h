// The published events' stored layouts (stored name "INTERNETEVENEMENT", table
// TXiInternetEvenement, in a file ".IEV" of its own in the older bases that had one), written by
// the build from school/tables/communication/TableDor_InternetEvenement.schema (its generated
// NetTableDor_InternetEvenement.schema.h lists the layouts with their sizes and offsets), and their
// conversions.
//
// TypeNetInternetEvenement: IdentKRTSession (the timetabling product's own ident, copied);
// IdentIndividu the author in his genre's table, none for the administration; inspectors, staff and
// teachers write events, any other genre leaves 0 and records "Individu inexistant".
// Before 21 the record stops at ListePublics: no author, not locked; before 20 its texts are
// short strings; this product below 11 holds counted ANSI strings and neither genre, session nor
// publics: an other event, for the parents only.
// The current layout and this product's below 11 convert nothing for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetEvenement.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetEvenement.schema.h"
