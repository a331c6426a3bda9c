// The exam marks' stored layout (stored name "NOTEEXAMEN", table TXiNoteExamen, always in the
// base's single file, from 21.0.0.0 whatever the product) and its instantiator, written by the
// build from school/tables/assessment/TableDor_NoteExamen.schema (its generated
// NetTableDor_NoteExamen.schema.h lists the layout with its size and offsets).
//
// TypeNetNoteExamen: IdentEleve (required), IdentMetaMatiere (required), IdentPeriodeNotation (0
// allowed).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_NoteExamen.enregistrement.h"
#include "school/stored/assessment/NetTableDor_NoteExamen.schema.h"
