/*
 * Locks the built-in kinds of establishment by looking at the stored article itself.
 */
#include "school/tables/lists/TableDor_GenreEtablissement.h"

namespace qv {

bool TXiGenreEtablissement::EstPredefini(Cardinal ANumero) const {
  const TArticle<TypeGenreEtablissement>* LArticle;
  // LArticle has no initial value and is read only once the search has succeeded.
  return ChercherArticle(ANumero, LArticle) && EstArticlePredefini(LArticle->FContenu);
}

bool TXiGenreEtablissement::EstModifiable(Cardinal ANumero) { return !EstPredefini(ANumero); }

bool TXiGenreEtablissement::EstSupprimable(Cardinal ANumero) { return !EstPredefini(ANumero); }

}  // namespace qv
