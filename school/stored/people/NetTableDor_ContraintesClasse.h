// The classes' timetable constraints' stored layout (stored name "CONTRAINTESCLASSE", table
// TXiContraintesClasse, always in the single file) and its instantiator, written by the build from
// school/tables/people/TableDor_ContraintesClasse.schema (its generated
// NetTableDor_ContraintesClasse.schema.h lists the layout with its size and offsets). In
// TypeNetContraintesClasse, JoursConcernesDemiPension is one byte, bit i for day i.
//
// Every class refers to its record, so a class is read back only when its constraints are. A
// days' byte outside the week is an error of the record, which is still loaded with no day.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_ContraintesClasse.enregistrement.h"
#include "school/stored/people/NetTableDor_ContraintesClasse.schema.h"
