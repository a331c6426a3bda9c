/*
 * Defines the documents' table class over its schema base and hooks it into the factory.
 */
#include "school/tables/core/TableDor_DocJointEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDocJointEtablissement, TXiDocJointEtablissement_Base)

QV_FABRIQUE_TABLE_VLT(TXiDocJointEtablissement)

}  // namespace qv
