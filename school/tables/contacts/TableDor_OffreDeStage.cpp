/*
 * Registers TXiOffreDeStage and supplies its factory, with the types of companies, internship
 * subjects and internship types at hand.
 */
#include "school/tables/contacts/TableDor_OffreDeStage.h"

#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_SujetDeStage.h"
#include "school/tables/contacts/TableDor_TypeDeStage.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base)

QV_FABRIQUE_TABLE_VLT(TXiOffreDeStage)

}  // namespace qv
