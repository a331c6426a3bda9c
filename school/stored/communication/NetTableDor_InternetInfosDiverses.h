// The published news' stored layouts (stored name "INTERNETINFOSDIVERSES", table
// TXiInternetInfosDiverses, in a file ".IID" of its own in the older bases that had one), written
// by the build from school/tables/communication/TableDor_InternetInfosDiverses.schema (its generated
// NetTableDor_InternetInfosDiverses.schema.h lists the layouts with their sizes and offsets), and
// their conversions.
//
// TypeNetInternetInfosDiverses: IdentCategorie (required), GenreReponse (four bytes); IdentIndividu
// the author in his genre's table, none for the administration; only staff and teachers write news,
// any other genre leaves 0 and records "Individu inexistant". Before 21 the record stops at
// ListePublics: no author. This product's 11 holds short strings
//   and its question's text as an article of the older texts table; below 11 the strings are
//   counted ANSI ones and the news goes to the parents only.
// The layouts convert nothing for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetInfosDiverses.schema.h"
