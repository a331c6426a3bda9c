// The hour weightings' stored layout (stored name "PONDERATION", table TXiPonderation, always in
// the single base file), its instantiator and the manager of the built-in weightings, written by
// the build from school/tables/teaching/TableDor_Ponderation.schema (its generated
// NetTableDor_Ponderation.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetPonderation: Numerateur (double), Denominateur (double).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Ponderation.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Ponderation.schema.h"
