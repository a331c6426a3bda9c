// Articles written straight into a base's table for a fixture or a benchmark: the table's initial
// content changed by the caller, a fresh ident from the caller's counter, no check, no service.
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "core/base/Types.h"

namespace qv::essai {

// The article made in ABase's table TTable: its initial content changed by AChanger, its ident the
// next of AIdent; its number.
template <class TTable, class F>
Cardinal ArticleSansControle(TBaseXiVlt& ABase, Cardinal& AIdent, F&& AChanger) {
  TTable& Table = *ABase.Table<TTable>();
  typename TTable::TEnregistrement R;
  Table.InitialiserContenu(R);
  AChanger(R);
  R.Ident = ++AIdent;
  return Table.CreerArticleSansControle(R);
}

// The first article of ABase's table TTable, made with its initial content when there is none:
// what the articles of a fixture must name to be written.
template <class TTable>
Cardinal PremierArticleOuVide(TBaseXiVlt& ABase, Cardinal& AIdent) {
  const TCardinalDynArray L = ABase.Table<TTable>()->ListeNumeros();
  return L.empty() ? ArticleSansControle<TTable>(ABase, AIdent, [](auto&) {}) : L.front();
}

}  // namespace qv::essai
