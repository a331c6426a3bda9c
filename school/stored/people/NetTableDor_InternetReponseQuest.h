// The questionnaires' answers' stored layouts (stored name "INTERNETREPONSEQUEST", table
// TXiInternetReponseQuest, in a file ".IRQ" of its own in the older bases that had one), written
// by the build from school/tables/contacts/TableDor_InternetReponseQuest.schema, and their
// conversions:
//
//   PQV_VELTRAC < 11          TNetInternetReponseQuestVLTAvant11_0_0  40 bytes (aligned)  read only
//   PQV_VELTRAC >= 11 < 12    TNetInternetReponseQuestVLTAvant12_0_0  32 bytes  read only
//   otherwise                 TNetInternetReponseQuest                32 bytes
//
// TypeNetInternetReponseQuest (packed; a string counts 4 bytes): 0 Ident
//   4 IdentInternetInfosDiverses (required)  8 IdentEleve (required)  12 DateReponse
//   20 ReponseEnumere (7 bytes, copied)  27 TexteReponse  31 ReponseSurInternet.
// This product below 12 holds the text as an article of the older texts table
// (IdentTexteReponse, at 27; below 11, aligned, at 32). The layouts convert nothing for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_InternetReponseQuest.enregistrement.h"
#include "school/stored/people/NetTableDor_InternetReponseQuest.schema.h"
