// The internships' follow-up entries' stored layouts (stored name "SUIVISTAGE", table
// TXiSuiviStage, in a file ".SVS" of its own in the older bases that had one), written by the build
// from school/tables/life/TableDor_SuiviStage.schema (its generated
// NetTableDor_SuiviStage.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise.
//
// TypeNetSuiviStage: IdentStage and IdentObjetDossier (both required), IdentLettreType (the free
// letter 0xFFFFFFFF as it is, both ways). The older layouts hold the student (not read) and the
// comment as an article of the older texts' table; their free letter reads no template and the
// comment "Courrier libre envoyé au(x) maître(s) de stage".
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SuiviStage.enregistrement.h"
#include "school/stored/life/NetTableDor_SuiviStage.schema.h"
