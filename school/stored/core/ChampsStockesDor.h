// What the stored layouts of every table read their older fields with: a short text cut at its
// capacity, an enumeration's ordinal checked against the enumeration (EnumerationStockee,
// store/SchemaNet.h).
#pragma once

#include <algorithm>
#include <initializer_list>

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "core/objets/InfoType.h"
#include "core/serial/Erreur.h"
#include "store/ExceptionsNet.h"
#include "store/SchemaNet.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

// A short text of a stored record, its length cut at its capacity (a damaged length reads no
// further than the text's room).
template <size_t N>
String TexteCourtBorne(const TypeChaineCourte<N>& ATexte) {
  return String(ATexte.FCaracteres.data(), std::min<size_t>(ATexte.FLongueur, N));
}

// The rank (from 1) of the first of ALibelles equal to ALibelle ignoring case (accents count);
// 0 when none is: the built-in origin an older label gives.
inline Integer RangDeLibelle(StringView ALibelle, std::initializer_list<const char16_t*> ALibelles) {
  Integer Rang = 0;
  for (const char16_t* L : ALibelles) {
    ++Rang;
    if (TextesEgaux(ALibelle, L, STX_SansCasse)) return Rang;
  }
  return 0;
}

}  // namespace qv
