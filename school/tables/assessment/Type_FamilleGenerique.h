// The kind of a generic family, whose record TableDor_FamilleGenerique.schema declares: one
// byte, its values belong to the school tables.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

enum class TypeGenreFamilleGenerique : Byte {};
QV_BORNES_ENUMERATION(TypeGenreFamilleGenerique, 0, 255)

}  // namespace qv
