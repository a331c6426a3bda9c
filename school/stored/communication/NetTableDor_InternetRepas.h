// The stored layouts of the published meals (stored name "INTERNETREPAS", table TXiInternetRepas),
// their choice by product and version and their instantiator, all written by the build from
// school/tables/communication/TableDor_InternetRepas.schema (the written header lists the layouts and their
// bytes). Older records convert on reading only.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetRepas.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetRepas.schema.h"
