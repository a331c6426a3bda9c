// The internships' follow-up entries' stored layouts (stored name "SUIVISTAGE", table
// TXiSuiviStage, in a file ".SVS" of its own in the older bases that had one), written by the
// build from school/tables/assessment/TableDor_SuiviStage.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetSuiviStageVLTAvant11_0_0  48 bytes  read only, aligned
//   PQV_VELTRAC 11 <= V < 12   TNetSuiviStageVLTAvant12_0_0  44 bytes  read only
//   otherwise                  TNetSuiviStage                40 bytes
//
// TypeNetSuiviStage (40 bytes, packed): 0 Ident  4 IdentStage  8 IdentObjetDossier (both
// required)  12 Date  20 IdentLieuDossier  24 Commentaire  28 IdentLettreType (the free letter
// 0xFFFFFFFF as it is, both ways)  32 IdentSMSType  36 IdentMaitreDeStage. The older layouts
// hold the student (not read) and the comment as an article of the older texts' table; their
// free letter reads no template and the comment "Courrier libre envoyé au(x) maître(s) de stage".
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_SuiviStage.enregistrement.h"
#include "school/stored/life/NetTableDor_SuiviStage.schema.h"
