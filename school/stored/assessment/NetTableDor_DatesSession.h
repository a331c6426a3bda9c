// The internship sessions' stretches' stored layout (stored name "DATESSESSION", table
// TXiDatesSession, always in the single base file, from 20.0.0.0 whatever the product), written by
// the build from school/tables/assessment/TableDor_DatesSession.schema (its generated
// NetTableDor_DatesSession.schema.h lists the layout with its size and offsets); in
// TNetDatesSession IdentSession is required. An older base's stretches come from its sessions
// (NetTableDor_SessionDeStage.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_DatesSession.enregistrement.h"
#include "school/stored/assessment/NetTableDor_DatesSession.schema.h"
