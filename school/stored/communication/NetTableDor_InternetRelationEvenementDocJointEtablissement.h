// The stored layout of the establishment's documents attached to the published events (stored
// name "INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", table
// TXiInternetRelationEvenementDocJointEtablissement, always in the single base file), written by the
// build from school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.schema:
// 12 bytes, the ident then the document and the event, both required.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRelationEvenementDocJointEtablissement.schema.h"
