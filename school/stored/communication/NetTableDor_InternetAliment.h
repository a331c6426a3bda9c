// The stored layouts of the foods of the published menus (stored name "INTERNETALIMENT", table TXiInternetAliment),
// their choice by product and version and their instantiator, all written by the build from
// school/tables/communication/TableDor_InternetAliment.schema (the written header lists the layouts and their
// bytes). Older records convert on reading only.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetAliment.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetAliment.schema.h"
