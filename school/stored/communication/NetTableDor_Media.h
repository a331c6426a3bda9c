// The contact media's stored layouts (stored name "MEDIA", table TXiMedia, in the follow-up
// actions' file ".ADS" in the older bases), their instantiator and the manager of the twelve
// built-in media, written by the build from school/tables/communication/TableDor_Media.schema (its
// generated NetTableDor_Media.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
// TypeNetMedia: OrigineCreation (one byte; beyond the enumeration an error of the record, read as
// the user's). The order is not stored. TypeNetMediaVLTAvantDorvan: Code (TypeChaineCourte5),
// Libelle (TypeChaineCourte25). TypeNetActionDeSuiviVLTAvant11_0_0: Code (ANSI, 5), Libelle (ANSI,
// 25). The teacher edition's holds Ordre at 4 and the rest 4 bytes further. The older media hold no
// origin: it comes from the label (TXiMedia::OrigineCreationDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_Media.enregistrement.h"
#include "school/stored/communication/NetTableDor_Media.schema.h"
