// The questionnaires' answers' stored layouts (stored name "INTERNETREPONSEQUEST", table
// TXiInternetReponseQuest, in a file ".IRQ" of its own in the older bases that had one), written by
// the build from school/tables/communication/TableDor_InternetReponseQuest.schema (its generated
// NetTableDor_InternetReponseQuest.schema.h lists the layouts with their sizes and offsets), and
// their conversions.
//
// TypeNetInternetReponseQuest: IdentInternetInfosDiverses (required), IdentEleve (required),
// ReponseEnumere (7 bytes, copied). This product below 12 holds the text as an article of the older
// texts table (IdentTexteReponse, at 27; below 11, aligned, at 32). The layouts convert nothing for
// a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetReponseQuest.schema.h"
