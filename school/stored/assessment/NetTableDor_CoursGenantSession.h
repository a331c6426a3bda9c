// The hindering courses' stored layouts (stored name "COURSGENANTSESSION", table
// TXiCoursGenantSession, always in the single base file) and their instantiator, written by the
// build from school/tables/assessment/TableDor_CoursGenantSession.schema (its generated
// NetTableDor_CoursGenantSession.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetCoursGenantSession: IdentSession and IdentCours (both required), Priorite (one byte:
// mandatory, not mandatory, cancelled).
// TypeNetCoursGenantSessionKRTAvant1600: the same, 12 EstGenant (Boolean) in place of the
//   priority: mandatory when set, not mandatory otherwise.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.enregistrement.h"
#include "school/stored/assessment/NetTableDor_CoursGenantSession.schema.h"
