// The former teachers' stored layout (stored name "PROFESSEURHISTORIQUE", table
// TXiProfesseurHistorique, always in the single file; from 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0
// in PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC bases, always otherwise) and its instantiator, written
// by the build from school/tables/people/TableDor_ProfesseurHistorique.schema (its generated
// NetTableDor_ProfesseurHistorique.schema.h lists the layout with its size and offsets):
// IdentCivilite may be 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/stored/people/NetTableDor_ProfesseurHistorique.schema.h"
