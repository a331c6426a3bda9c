// The national import's constants' stored layout (stored name "CONSTANTEGEP", table
// TXiConstanteGEP, always in the single file) and its instantiator, written by the build from
// school/tables/timetable/TableDor_ConstanteGEP.schema (its generated
// NetTableDor_ConstanteGEP.schema.h lists the layout with its size and offsets). One layout for
// every base; NombreSemainesAnnuelles, DebutSequenceRepas and DureeSequenceRepas are Cardinals,
// SequenceEtDuree 25 pairs of 8 bytes (HeureDebut, Duree, Cardinals).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_ConstanteGEP.schema.h"
