// The timetable violations' stored layouts (stored name "VIOLATION", table TXiViolation, always in
// the single base file) and their instantiator, written by the build from
// school/tables/life/TableDor_Violation.schema (its generated NetTableDor_Violation.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise.
//
// TNetViolationAvant1600: then completed.
//
// TypeNetViolation1600: FQuantiteHebdo (52 x 21 bytes, copied as bytes), FNbComplicesHebdo (52 x
// Integer), FNetIdentite (13 bytes: 0 genre of the resource 1 its ident 5 first day 6 last day 7
// part of the day 8 diagnostic 9 ident of the subject constraint).
//
// The resource's ident is a teacher's, class's, class part's or room's by its genre, required; a
// group's is copied as it stands, and one other than 0 is the record's error "Ressource invalide
// dans identité violation" when read (the record kept), written back unchanged without an error
// (which would refuse the article and the writing of the whole base); a genre beyond the enumeration is the record's
// error, read as a teacher's without resource, the rest of the identity left empty. The subject
// constraint is stored only for a class's or class part's diagnostics that name one (required),
// 0 otherwise.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Violation.enregistrement.h"
#include "school/stored/life/NetTableDor_Violation.schema.h"

namespace qv {

// Whether a violation of that genre of resource and diagnostic names a subject constraint.
bool ViolationAvecContrainteMatiere(TypeGenreRessource AGenre, TypeDiagnostic ADiagnostic);

}  // namespace qv
