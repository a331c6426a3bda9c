// The subjects pupils follow: their stored layouts (stored name "RELATIONMATIEREELEVE", table
// TXiRelationMatiereEleve, in a file ".RME" of its own in this product's bases below 11 that are
// not teacher editions) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationMatiereEleve.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetRelationMatiereEleveVLTAvant11_0_0  20 bytes  read only, aligned
//   PQV_VELTRAC 11 <= V < 20   TNetRelationMatiereEleveVLTAvantDorvan  17 bytes  read only
//   otherwise                  TNetRelationMatiereEleve                18 bytes
//
// TypeNetRelationMatiereEleve (18 bytes, packed): 0 Ident  4 IdentMatiere (required)
//   8 IdentEleve (required)  12 Ordre  16 GenreAnnee (1 byte)  17 ModaliteDElection (1 byte).
// The older records: 0 Ident  4 GenreAnnee (3 bytes of padding before 11)  then IdentMatiere,
//   IdentEleve, Ordre (u32 each, from 5 or 8).
//
// The older year kind is coded the other way round: 0 the previous year, 1 the current one, any
// other value the current one; the modality keeps a new article's. A link whose pupil went to the
// history students is dropped silently; one whose pupil is found nowhere is kept with pupil 0
// and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationMatiereEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationMatiereEleve.schema.h"

namespace qv {

// The year kind of an older record's byte (0 previous, 1 current, other values current).
TypeGenreAnnee GenreAnneeVLTAvantDorvan(Byte AOctet);

}  // namespace qv
