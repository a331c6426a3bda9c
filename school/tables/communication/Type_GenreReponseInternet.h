// The kind of answer a published news item asks for. Its values' names are common words other
// enumerations use too (the site parameters' activation has an Aucune), so they are scoped.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

enum class TypeGenreReponseInternetInfosDiverses : Byte { Aucune, Textuelle, OuiNon, Enumere };
QV_BORNES_ENUMERATION(TypeGenreReponseInternetInfosDiverses, 0, 3)

}  // namespace qv
