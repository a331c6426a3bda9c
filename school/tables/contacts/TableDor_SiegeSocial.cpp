/*
 * Supplies the factory for the head-office table, with the insurance-company and address tables'
 * headers included.
 */
#include "school/tables/contacts/TableDor_SiegeSocial.h"

#include "school/tables/core/TableDor_CompagnieAssurance.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_FABRIQUE_TABLE_VLT(TXiSiegeSocial)

}  // namespace qv
