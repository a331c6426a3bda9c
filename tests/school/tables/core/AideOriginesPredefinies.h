// Tests of the tables with built-in articles: an article made from the table's defaults with a
// text in one field and a creation origin.
#pragma once

#include "core/base/Types.h"

namespace qv {

template <class TTable>
Cardinal CreerArticleDOrigine(TTable& ATable, String TTable::TEnregistrement::*AChamp, const char16_t* ATexte,
                              Integer AOrigine) {
  typename TTable::TEnregistrement L{};
  ATable.InitialiserContenu(L);
  L.*AChamp = ATexte;
  L.OrigineCreation = static_cast<typename TTable::TOrigine>(AOrigine);
  return ATable.Creer(L);
}

}  // namespace qv
