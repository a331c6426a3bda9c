// The former teachers' stored layout (stored name "PROFESSEURHISTORIQUE", table
// TXiProfesseurHistorique, always in the single file; from 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0
// in PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC bases, always otherwise) and its instantiator, written
// by the build from school/tables/core/TableDor_ProfesseurHistorique.schema:
// 0 Ident  4 Nom  8 Prenom  12 IdentCivilite (0 allowed), packed, 16 bytes.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ProfesseurHistorique.h"
#include "school/stored/teaching/NetTableDor_ProfesseurHistorique.schema.h"
