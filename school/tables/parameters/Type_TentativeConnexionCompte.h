// The failed connection attempts of an account: eleven 16-bit counters numbered 0 to 10, the
// first ten by day (0: the day of the last recorded attempt), the last the running total.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"

namespace qv {

enum class TypeIndiceTentativeConnexionCompte : Byte {};
QV_BORNES_ENUMERATION(TypeIndiceTentativeConnexionCompte, 0, 10)
using TypeTableauTentativeConnexionCompte = TTableauIndexe<TypeIndiceTentativeConnexionCompte, Word>;

}  // namespace qv
