// The stored layouts of the items of the lists of possible answers (stored name "INTERNETLISTEREPONSE", table TXiInternetListeReponse),
// their choice by product and version and their instantiator, all written by the build from
// school/tables/communication/TableDor_InternetListeReponse.schema (the written header lists the layouts and their
// bytes). Older records convert on reading only.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetListeReponse.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetListeReponse.schema.h"
