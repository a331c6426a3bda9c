// The progression folders' tree's stored layout (stored name "RELATIONDOSSIERPROGRESSION", table
// TXiRelationDossierProgression, always in the single base file, from 20.0.0.0 whatever product
// wrote the base) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationDossierProgression.schema (its generated
// NetTableDor_RelationDossierProgression.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationDossierProgression: IdentPere (required), IdentFils (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationDossierProgression.schema.h"
