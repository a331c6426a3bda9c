/*
 * Both rights rest on one test, that the article exists and is not built-in.
 */
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {

bool TXiZone::EstSupprimable(Cardinal ANumero) {
  const TArticle<TypeZone>* LArticle;
  return ChercherArticle(ANumero, LArticle) && !EstArticlePredefini(LArticle->FContenu);
}

bool TXiZone::EstModifiable(Cardinal ANumero) { return EstSupprimable(ANumero); }

}  // namespace qv
