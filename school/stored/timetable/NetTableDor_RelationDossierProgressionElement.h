// The progression folders' elements' stored layout (stored name
// "RELATIONDOSSIERPROGRESSIONELEMENT", table TXiRelationDossierProgressionElement, always in the
// single base file, from 20.0.0.0 whatever product wrote the base) and its instantiator, written by
// the build from school/tables/timetable/TableDor_RelationDossierProgressionElement.schema (its
// generated NetTableDor_RelationDossierProgressionElement.schema.h lists the layouts with their
// sizes and offsets).
//
// TypeNetRelationDossierProgressionElement: IdentDossierProgression (required), GenreElementCDT
// (byte), IdentElementCDT (required, a lesson content or a homework by the genre). A genre beyond
// the homework is the error "ElementCDT inexistant" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationDossierProgressionElement.schema.h"
