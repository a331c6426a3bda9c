// The stored layouts of the lists of possible answers of the questionnaires (stored name "INTERNETENUMERE", table TXiInternetEnumere),
// their choice by product and version and their instantiator, all written by the build from
// school/tables/communication/TableDor_InternetEnumere.schema (the written header lists the layouts and their
// bytes). Older records convert on reading only.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_InternetEnumere.enregistrement.h"
#include "school/stored/communication/NetTableDor_InternetEnumere.schema.h"
