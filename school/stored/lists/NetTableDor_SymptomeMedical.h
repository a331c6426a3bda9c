// The symptoms' stored layouts (stored name "SYMPTOMEMEDICAL", table TXiSymptomeMedical, in a file
// ".SYM" of its own in the older bases that had one), their instantiator and the manager of the
// seven built-in symptoms, written by the build from
// school/tables/lists/TableDor_SymptomeMedical.schema (its generated
// NetTableDor_SymptomeMedical.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
// TypeNetSymptomeMedical: OrigineCreation (one byte; beyond the enumeration an error of the record,
// read as the user's). The older symptoms hold no origin: it comes from the label as it stands, not
// trimmed (TXiSymptomeMedical::OrigineDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_SymptomeMedical.enregistrement.h"
#include "school/stored/lists/NetTableDor_SymptomeMedical.schema.h"
