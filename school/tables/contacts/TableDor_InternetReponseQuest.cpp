/*
 * Registers TXiInternetReponseQuest under its schema base and supplies its factory, with the news
 * and student tables' types at hand.
 */
#include "school/tables/contacts/TableDor_InternetReponseQuest.h"

#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiInternetReponseQuest, TXiInternetReponseQuest_Base)

QV_FABRIQUE_TABLE_VLT(TXiInternetReponseQuest)

}  // namespace qv
