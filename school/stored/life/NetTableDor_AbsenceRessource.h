// The resource absences' stored layouts (stored name "ABSENCERESSOURCE", table TXiAbsenceRessource,
// in a file ".ABP" of its own in this product's bases below 11) and their instantiator, written by
// the build from school/tables/life/TableDor_AbsenceRessource.schema (its generated
// NetTableDor_AbsenceRessource.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
// TypeNetAbsenceRessource: IdentMotif (required), GenreRessource (teacher 0 to room 4),
// IdentRessource (required, in the table of its genre). A genre above 4 is the error "Ressource
// inexistante", the resource 0 (and the genre the first one, on reading), both ways; the
// timetabling product's older absences, the same fields without the memo. This product's older
// absences are teachers' (20 bytes: PlaceDebut, PlaceFin, IdentMotif, IdentProfesseur), the motive
// optional: none, or a missing one, gives the built-in motive "Autres" (found as the built-in
// motives' manager finds it, since that manager runs once the whole base is read; still 0, and the
// record's error, in a base without it); they read nothing for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceRessource.enregistrement.h"
#include "school/stored/life/NetTableDor_AbsenceRessource.schema.h"
