// The rights precisions' stored layout (stored name "PRECISIONDROIT", table TXiPrecisionDroit,
// always in the single file, from 20.0.0.0 whatever product wrote the base), written by the build
// from school/tables/people/TableDor_PrecisionDroit.schema (its generated
// NetTableDor_PrecisionDroit.schema.h lists the layout with its size and offsets). In
// TypeNetPrecisionDroit, Genre is a byte; NetPour and NetSur (TypeNetPrecisionDroitPour,
// TypeNetPrecisionDroitSur) each hold a genre byte, 3 bytes of padding and the ident of the end's
// article in the table of its genre.
//
// The beneficiary (a group copy, a user copy, a teachers' rights profile, a teacher) is looked up
// in the table of its genre, an ident found nowhere giving 0 without an error; a genre above the
// last one (or a lookup that fails) is the error "Valeur hors bornes
// TypeGenrePrecisionDroitPour (%d)" and gives 0. The object (a course, a room) is required in the
// table of its genre; a genre above the last one gives 0 without an error. Writing turns the
// numbers into idents the same way.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_PrecisionDroit.schema.h"

namespace qv {

QV_RESOURCESTRING(SValeurHorsBornesGenrePrecisionDroitPour, u"Valeur hors bornes TypeGenrePrecisionDroitPour (%d)")

}  // namespace qv
