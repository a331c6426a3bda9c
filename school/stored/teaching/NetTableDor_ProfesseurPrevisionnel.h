// The forecast teacher needs' stored layouts (stored name "PROFESSEURPREVISIONNEL", table
// TXiProfesseurPrevisionnel, always in the single file; from 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, always otherwise) and their instantiator, written by the build from
// school/tables/timetable/TableDor_ProfesseurPrevisionnel.schema:
//
//   PQV_KRT < 16   TNetProfesseurPrevisionnelKRTAvant1600   33 bytes   read only
//   otherwise      TNetProfesseurPrevisionnel               33 bytes
//
// TypeNetProfesseurPrevisionnel (packed): 0 Ident  4 IdentAlignementMatiere  8 IdentProfSouhaite
//   12 IdentProfPropose  16 IdentDiscipline  20 ProfDeLaDiscipline  21 Duree  29 EtatService
//   30 CauseEchec  31 EstRattache  32 Desactive; every reference may be 0. The timetabling
// product's older layout holds the same bytes; its discipline without name reads as none.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ProfesseurPrevisionnel.schema.h"
