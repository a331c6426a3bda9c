// A print header's kinds: who made it (a user, or the built-in main header) and how its text
// lines are aligned.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)
QV_ENUMERATION(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

}  // namespace qv
