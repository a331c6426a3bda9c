// The national import's constants' stored layout (stored name "CONSTANTEGEP", table
// TXiConstanteGEP, always in the single file) and its instantiator, written by the build from
// school/tables/timetable/TableDor_ConstanteGEP.schema. One layout for every base,
// TypeNetConstanteGEP (216 bytes): 0 Ident  4 NombreSemainesAnnuelles  8 DebutSequenceRepas
// 12 DureeSequenceRepas (Cardinals)  16 SequenceEtDuree, 25 pairs of 8 bytes (HeureDebut,
// Duree, Cardinals).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.enregistrement.h"
#include "school/stored/people/NetTableDor_ConstanteGEP.schema.h"
