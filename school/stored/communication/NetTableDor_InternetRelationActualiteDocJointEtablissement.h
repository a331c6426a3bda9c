// The stored layout of the establishment's documents attached to the published news items (stored
// name "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", table
// TXiInternetRelationActualiteDocJointEtablissement, always in the single base file), written by the
// build from school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.schema:
// 12 bytes, the ident then the document and the news item, both required.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRelationActualiteDocJointEtablissement.schema.h"
