// The built-in origin a label names, for the reference lists whose built-in articles older bases
// hold without their origin: the labels given in the order of the origins (from the first
// built-in one), compared ignoring case, accents counting; the user's origin for any other.
#pragma once

#include <cstddef>

#include "core/base/Collation.h"
#include "core/base/Types.h"

namespace qv {

template <class TOrigine, std::size_t N>
TOrigine OrigineDeLibellePredefini(StringView ALibelle, const char16_t* const (&ALibelles)[N], TOrigine AUtilisateur) {
  for (std::size_t I = 0; I < N; ++I)
    if (TextesEgaux(ALibelle, ALibelles[I], STX_SansCasse)) return static_cast<TOrigine>(I + 1);
  return AUtilisateur;
}

}  // namespace qv
