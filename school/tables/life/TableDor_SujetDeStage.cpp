/*
 * Looks a subject up by label through the label index, either as the index compares or ignoring
 * case and accents.
 */
#include "school/tables/life/TableDor_SujetDeStage.h"

namespace qv {

Cardinal TXiSujetDeStage::GetNumeroParLibelle(const String& ALibelle, bool ASansCasseNiAccents) const {
  if (!ASansCasseNiAccents) return NumeroDeChamp(FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
  return ChercherTexteSansCasseNiAccents(FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
}

}  // namespace qv
