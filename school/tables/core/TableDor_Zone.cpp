/*
 * Defines the zone table and protects its built-in zones, with a single test serving both deletion
 * and modification.
 */
#include "school/tables/core/TableDor_Zone.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiZone, TXiZone_Base)

bool TXiZone::EstSupprimable(Cardinal ANumero) {
  const TArticle<TypeZone>* LArticle;
  // LArticle is set by the lookup, so it is read only after a success; an unknown number gives
  // false.
  return ChercherArticle(ANumero, LArticle) && !EstArticlePredefini(LArticle->FContenu);
}

bool TXiZone::EstModifiable(Cardinal ANumero) { return EstSupprimable(ANumero); }

QV_FABRIQUE_TABLE_VLT(TXiZone)

}  // namespace qv
