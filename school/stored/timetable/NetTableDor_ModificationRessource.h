// The resource modifications' stored layouts (stored name "MODIFICATIONRESSOURCE", table
// TXiModificationRessource, always in the single base file) and their instantiator, written by the
// build from school/tables/timetable/TableDor_ModificationRessource.schema (its generated
// NetTableDor_ModificationRessource.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// Both (packed): GenreRessourceEx (byte), DatesModification (52 dates, one a week). The resource is
// required in the table of its extended genre; a genre beyond the staff is the error "Ressource
// inexistante" and 0, both ways. The timetabling product's older genre byte keeps its low seven
// bits when they name one of its genres (teacher to student), any other value reading as the
// invalid genre.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ModificationRessource.enregistrement.h"
#include "school/stored/timetable/NetTableDor_ModificationRessource.schema.h"
