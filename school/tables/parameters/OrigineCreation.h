// What the reference tables with built-in articles share: a built-in article carries a non-zero
// OrigineCreation (its enumeration's first value is the user's), and the index on that field
// holds the built-in articles only, each origin once.
#pragma once

#include "core/base/Types.h"
#include "tables/Xi.h"

namespace qv {

// The filter of the origin index: built-in articles unique, the users' left out.
template <class T>
TypeModeIndexation ModeIndexOrigineCreation(const T& AEnregistrement) {
  return static_cast<Integer>(AEnregistrement.OrigineCreation) != 0 ? modeUnique : modeNonIndexe;
}

// The index over OrigineCreation of a table of such records.
template <class TTable>
auto CreerIndexOrigineCreation(TTable& ATable) {
  return ATable.CreerIndexFiltre({u"OrigineCreation"}, &ModeIndexOrigineCreation<typename TTable::TEnregistrement>);
}

// The built-in article of that origin; 0 for the user's origin and when none.
template <class TTable, class TOrigine>
Cardinal ArticleDOrigine(const TTable& ATable, TIndexComparaison_* AIndex, TOrigine AOrigine) {
  typename TTable::TEnregistrement LCle{};
  LCle.OrigineCreation = AOrigine;
  return ATable.NumeroDeCleFiltree(AIndex, LCle);
}

// The article exists and was created by a user.
template <class TTable>
bool EstArticleUtilisateur(const TTable& ATable, Cardinal ANumero) {
  typename TTable::TEnregistrement L{};
  return ATable.LireArticle(ANumero, L) && static_cast<Integer>(L.OrigineCreation) == 0;
}

}  // namespace qv
