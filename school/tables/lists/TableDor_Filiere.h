// The streams of the national statistics (lower secondary, upper secondary, vocational): the
// built-in ones, one per statistics label, and the users' own. The record and the table come from
// TableDor_Filiere.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Filiere.schema.h"

namespace qv {

// The built-in origin whose statistics label equals ALibelle trimmed, ignoring case; 0
// (OCF_Utilisateur) when none.
TypeOrigineCreationFiliere OrigineFiliereDeLibelle(StringView ALibelle);
// The statistics label and the genre of the built-in stream of origin AOrigine (1 to 40); an
// empty label for the user's origin.
String LibelleFiliereDeOrigine(TypeOrigineCreationFiliere AOrigine);
TypeGenreFiliere GenreFiliereDeOrigine(TypeOrigineCreationFiliere AOrigine);

}  // namespace qv
