// The in-memory record of the generic families.
#pragma once

#include "core/objets/Enregistrement.h"

namespace qv {

// The kind of a generic family: one byte, its values belong to the school tables.
enum class TypeGenreFamilleGenerique : Byte {};
QV_BORNES_ENUMERATION(TypeGenreFamilleGenerique, 0, 255)

#define QV_CHAMPS_TypeFamilleGenerique(C) \
  C(Cardinal, Ident)                      \
  C(TypeGenreFamilleGenerique, Genre)     \
  C(Cardinal, NumeroProfesseur)           \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeFamilleGenerique)

}  // namespace qv
