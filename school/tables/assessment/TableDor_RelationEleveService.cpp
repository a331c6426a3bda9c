/*
 * Ties the bonus-point table class to its schema base and to the table factory, adding no lookup
 * of its own.
 */
#include "school/tables/assessment/TableDor_RelationEleveService.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationEleveService, TXiRelationEleveService_Base)

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveService)

}  // namespace qv
