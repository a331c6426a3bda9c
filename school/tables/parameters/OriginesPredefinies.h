// Built-in articles of the school tables are told by their creation origin: a range of the
// origin's enumeration holds the product's own, the others are the user's. Each built-in origin
// exists once, through a filtered index that leaves the user's articles out.
#pragma once

#include "core/objets/InfoType.h"
#include "tables/IndexXi.h"

namespace qv {

template <EnumerationDeclaree E>
constexpr bool OriginePredefinie(E AOrigine, E APremiere, E ADerniere) {
  return AOrigine >= APremiere && AOrigine <= ADerniere;
}

// The mode of an article in the index of built-in origins.
template <EnumerationDeclaree E>
constexpr TypeModeIndexation ModeIndexOrigine(E AOrigine, E APremiere, E ADerniere) {
  return OriginePredefinie(AOrigine, APremiere, ADerniere) ? modeUnique : modeNonIndexe;
}

}  // namespace qv
