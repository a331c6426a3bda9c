// The groups' components' stored layout (stored name "RELATIONGROUPECOMPOSANTE", table
// TXiRelationGroupeComposante, in the base's single file; from 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise) and its instantiator, written by the build from
// school/tables/teaching/TableDor_RelationGroupeComposante.schema (its generated
// NetTableDor_RelationGroupeComposante.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationGroupeComposante: IdentGroupe (required), IdentComposante (required: a class when
// the genre is a class, else a class part), GenreComposante (byte, copied).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationGroupeComposante.schema.h"
