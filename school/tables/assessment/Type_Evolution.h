// The trend shown beside an appraisal: none, going up ("+"), steady ("="), going down ("-").
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeEvolution, Vide, Hausse, sTable, Baisse)

// The trend a sign gives: "+", "=" or "-"; Vide for any other text.
TypeEvolution EvolutionDeChaine(StringView AChaine);
// The sign of a trend; the empty text for Vide.
String ChaineDeEvolution(TypeEvolution AEvolution);

}  // namespace qv
