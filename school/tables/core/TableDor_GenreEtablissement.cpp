/*
 * Protects the built-in kinds by looking up the article and testing its content.
 */
#include "school/tables/core/TableDor_GenreEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)

bool TXiGenreEtablissement::EstPredefini(Cardinal ANumero) const {
  const TArticle<TypeGenreEtablissement>* LArticle;
  // LArticle is read only after a successful search. An unknown number gives false, hence counts
  // as modifiable.
  return ChercherArticle(ANumero, LArticle) && EstArticlePredefini(LArticle->FContenu);
}

bool TXiGenreEtablissement::EstModifiable(Cardinal ANumero) { return !EstPredefini(ANumero); }

bool TXiGenreEtablissement::EstSupprimable(Cardinal ANumero) { return !EstPredefini(ANumero); }

QV_FABRIQUE_TABLE_VLT(TXiGenreEtablissement)

}  // namespace qv
