// The stored layout of the meeting sessions' unavailabilities (stored name
// "DISPONIBILITERENCONTRE", table TXiDisponibiliteRencontre, always in the single base file),
// written by the build from school/tables/life/TableDor_DisponibiliteRencontre.schema (its
// generated NetTableDor_DisponibiliteRencontre.schema.h lists the layout with its size and
// offsets); in TNetDisponibiliteRencontre GenreElement is one byte, Indisponibilites 45 words of 32
// bits in one block. The element's genre chooses its table; GR_Aucun or a genre above GR_Rencontre
// gives no element and the record's error. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.enregistrement.h"
#include "school/stored/life/NetTableDor_DisponibiliteRencontre.schema.h"
