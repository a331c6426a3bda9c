/*
 * Registers TXiInternetCategorie as a class derived from its schema base and supplies the factory
 * for its slot.
 */
#include "school/tables/contacts/TableDor_InternetCategorie.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiInternetCategorie, TXiInternetCategorie_Base)

QV_FABRIQUE_TABLE_VLT(TXiInternetCategorie)

}  // namespace qv
