// The pieces of a generated group name: nothing, the level, the class, the subject code, the
// suffix, a letter A, B, C..., a number 1, 2, 3..., a number within the class; a pattern is four
// pieces in order, one byte each.
#pragma once

#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TEnumOptionsNomGroupe, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC,
               eongNum123, eongNumParClasse)
using TypePatternNommageGroupe = TTableau<TEnumOptionsNomGroupe, 4>;
using TDynTypePatternNommageGroupe = std::vector<TypePatternNommageGroupe>;

}  // namespace qv
