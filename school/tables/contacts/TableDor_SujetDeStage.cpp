/*
 * Registers TXiSujetDeStage, supplies its factory and finds a subject by label.
 */
#include "school/tables/contacts/TableDor_SujetDeStage.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSujetDeStage, TXiSujetDeStage_Base)

Cardinal TXiSujetDeStage::GetNumeroParLibelle(const String& ALibelle, bool ASansCasseNiAccents) const {
  // The exact search reads the label index directly; the other compares without case or accents,
  // so "theatre" can find "Théâtre".
  if (!ASansCasseNiAccents) return NumeroDeChamp(FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
  return ChercherTexteSansCasseNiAccents(FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
}

QV_FABRIQUE_TABLE_VLT(TXiSujetDeStage)

}  // namespace qv
