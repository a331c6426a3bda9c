// The symptoms' stored layouts (stored name "SYMPTOMEMEDICAL", table TXiSymptomeMedical, in a file
// ".SYM" of its own in the older bases that had one), their instantiator and the manager of the
// seven built-in symptoms, written by the build from school/tables/core/TableDor_SymptomeMedical.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
//   PQV_VELTRAC V < 11         TNetSymptomeMedicalVLTAvant11_0_0   48 bytes  read only
//   PQV_VELTRAC 11 <= V < 20   TNetSymptomeMedicalVLTAvantDorvan   86 bytes  read only
//   otherwise                  TNetSymptomeMedical                  9 bytes
//
// TypeNetSymptomeMedical (9 bytes, packed): 0 Ident  4 OrigineCreation (one byte; beyond the
// enumeration an error of the record, read as the user's)  5 Libelle. The older symptoms hold no
// origin: it comes from the label as it stands, not trimmed (TXiSymptomeMedical::OrigineDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_SymptomeMedical.enregistrement.h"
#include "school/stored/life/NetTableDor_SymptomeMedical.schema.h"
