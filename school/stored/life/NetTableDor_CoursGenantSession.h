// The hindering courses' stored layouts (stored name "COURSGENANTSESSION", table
// TXiCoursGenantSession, always in the single base file) and their instantiator, written by the
// build from school/tables/assessment/TableDor_CoursGenantSession.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 16   TNetCoursGenantSessionKRTAvant1600   13 bytes  read only
//   otherwise        TNetCoursGenantSession               13 bytes
//
// TypeNetCoursGenantSession (13 bytes, packed): 0 Ident  4 IdentSession  8 IdentCours (both
//   required)  12 Priorite (one byte: mandatory, not mandatory, cancelled).
// TypeNetCoursGenantSessionKRTAvant1600: the same, 12 EstGenant (Boolean) in place of the
//   priority: mandatory when set, not mandatory otherwise.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.enregistrement.h"
#include "school/stored/life/NetTableDor_CoursGenantSession.schema.h"
