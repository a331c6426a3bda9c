/*
 * Registers TXiProfession, supplies its factory and finds a profession's number from its long
 * label through that label's index.
 */
#include "school/tables/contacts/TableDor_Profession.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiProfession, TXiProfession_Base)

Cardinal TXiProfession::GetNumeroParLibelleLong(const String& ALibelleLong) const {
  return NumeroDeChamp(FIndexLibelleLong, &TypeProfession::LibelleLong, ALibelleLong);
}

QV_FABRIQUE_TABLE_VLT(TXiProfession)

}  // namespace qv
