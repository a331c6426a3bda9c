// The families' stored layouts (stored name "FAMILLE", table TXiFamille, in a file ".FAM" of its
// own in this product's bases below 11 that had one), written by the build from
// school/tables/assessment/TableDor_Famille.schema (its generated NetTableDor_Famille.schema.h lists the
// layouts with their sizes and offsets), and their instantiator.
//
// TypeNetFamille: GenresFamille (bit i for kind i). The older ones hold the name
// (TypeChaineCourte30, TypeChaineCourte16, or a 17-byte counted string of one-byte characters) and
// then the one kind, numbered by the product (GenreFamilleDepuisKRT, GenreFamilleDepuisVLT), which
// becomes the set of that kind; the name is made unique among the families read before
// (NomFamilleUnique).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Famille.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Famille.schema.h"

namespace qv {

class TXiFamille;

// The kind of the older layouts' numbering: the timetabling product's (none, subject, teacher,
// group, class, room, course, student) and this product's (none, teacher, class, student,
// subject, group); any other value is none.
TypeGenreFamille GenreFamilleDepuisKRT(Byte AGenre);
TypeGenreFamille GenreFamilleDepuisVLT(Byte AGenre);
// ANom, or, while a family of the table has that name, the name with "_" and a counter appended
// to it as it stands: X, X_1, X_1_2 ...
String NomFamilleUnique(const TXiFamille* AFamilles, const String& ANom);

}  // namespace qv
