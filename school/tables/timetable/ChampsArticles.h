// One field of each of a list of articles: the subjects of a teacher's links, the children of a
// father's links. Every number must designate an article.
#pragma once

#include "core/base/Types.h"
#include "tables/XiObj.h"

namespace qv {

template <class TTable, class T, class V>
TCardinalDynArray ChampDesArticles(const TTable& ATable, const TCardinalDynArray& ANumeros, V T::*AChamp) {
  TCardinalDynArray R;
  R.reserve(ANumeros.size());
  for (const Cardinal N : ANumeros) R.push_back(ATable.GetArticle(N, gaNil)->FContenu.*AChamp);
  return R;
}

}  // namespace qv
