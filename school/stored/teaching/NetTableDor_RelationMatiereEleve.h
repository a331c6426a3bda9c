// The subjects pupils follow: their stored layouts (stored name "RELATIONMATIEREELEVE", table
// TXiRelationMatiereEleve, in a file ".RME" of its own in this product's bases below 11 that are
// not teacher editions) and their instantiator, written by the build from
// school/tables/teaching/TableDor_RelationMatiereEleve.schema (its generated
// NetTableDor_RelationMatiereEleve.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
//
// TypeNetRelationMatiereEleve: IdentMatiere (required), IdentEleve (required). The older records:
// GenreAnnee (3 bytes of padding after it before 11) then IdentMatiere, IdentEleve, Ordre (u32
// each, from 5 or 8).
//
// The older year kind is coded the other way round: 0 the previous year, 1 the current one, any
// other value the current one; the modality keeps a new article's. A link whose pupil went to the
// history students is dropped silently; one whose pupil is found nowhere is kept with pupil 0
// and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationMatiereEleve.schema.h"

namespace qv {

// The year kind of an older record's byte (0 previous, 1 current, other values current).
TypeGenreAnnee GenreAnneeVLTAvantDorvan(Byte AOctet);

}  // namespace qv
