// The kinds of validation of a competence framework's item: in an evaluation, of an item, of a
// competence; an acquisition level says for which of them it may be chosen.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)
using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence>;

}  // namespace qv
