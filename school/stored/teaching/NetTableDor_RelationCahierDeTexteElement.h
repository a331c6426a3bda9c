// The homework-book entries' elements' stored layout (stored name "RELATIONCAHIERDETEXTEELEMENT",
// table TXiRelationCahierDeTexteElement, always in the single base file, from 20.0.0.0 whatever
// product wrote the base) and its instantiator, written by the build from
// school/tables/teaching/TableDor_RelationCahierDeTexteElement.schema (its generated
// NetTableDor_RelationCahierDeTexteElement.schema.h lists the layout with its size and offsets).
//
// TypeNetRelationCahierDeTexteElement: IdentCahierDeTexte (required), GenreElementCDT (byte),
// IdentElementCDT (required, a lesson content or a homework by the genre),
// IdentRelationDossierProgressionElement (0 allowed). A genre beyond the homework is the error
// "ElementCDT inexistant" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationCahierDeTexteElement.schema.h"
