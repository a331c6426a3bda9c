// The stored layouts of the foods of each published meal (stored name "INTERNETRELATIONREPASALIMENT", table TXiInternetRelationRepasAliment),
// their choice by product and version and their instantiator, all written by the build from
// school/tables/communication/TableDor_InternetRelationRepasAliment.schema (the written header lists the layouts and their
// bytes). Older records convert on reading only.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRelationRepasAliment.schema.h"
