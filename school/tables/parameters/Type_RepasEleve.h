// The meals of a student's day (midday, evening) and the set of those a regime includes, held in
// one byte.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeGenreRepasEleve, RepasMidi, RepasSoir)
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve>;

// A meal value of the type (a value from outside may be any byte).
constexpr bool EstGenreRepas(TypeGenreRepasEleve AGenreRepas) noexcept {
  return AGenreRepas == RepasMidi || AGenreRepas == RepasSoir;
}

}  // namespace qv
